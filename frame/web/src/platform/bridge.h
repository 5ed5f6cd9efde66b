#pragma once

// The page's steps the bridge takes (bridge.js), as the program imports them. Texts are UTF-8, a
// pointer and a length; objects are places in the page's table (dom.h's Handle).
extern "C" {
void lesson_release(int place);
int lesson_same(int a, int b);
int lesson_create(const char* tag, int length);
int lesson_get(int object, const char* name, int length);
double lesson_get_number(int object, const char* name, int length);
int lesson_get_text(int object, const char* name, int length, char* out, int size);
int lesson_is_method(int object, const char* name, int length);
void lesson_set_text(int object, const char* name, int length, const char* value, int valueLength);
void lesson_set_number(int object, const char* name, int length, double value);
void lesson_set_attribute(int element, const char* name, int length, const char* value,
                          int valueLength);
void lesson_set_style(int element, const char* name, int length, const char* value,
                      int valueLength);
int lesson_call(int object, const char* name, int length);
int lesson_call_text(int object, const char* name, int length, const char* text, int textLength);
int lesson_call_object(int object, const char* name, int length, int argument);
int lesson_call_numbers(int object, const char* name, int length, const double* numbers, int count);
void lesson_insert_before(int parent, int node, int before);
void lesson_append_rule(int sheet, const char* rule, int length);
void lesson_focus(int element);
void lesson_put_pixels(int canvas, const unsigned char* pixels, int width, int height);
void lesson_listen(int target, const char* type, int length, int token);
void lesson_frame(int token);
void lesson_task(int token);
void lesson_when_done(int token);
void lesson_draw(int context, const int* steps, int count, const char* strings, int length);

// The program's one export: the page's event for the callback of the token (events.cpp).
void lesson_event(int token, int event);
}
