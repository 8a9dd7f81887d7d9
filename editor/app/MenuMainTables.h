// The rows of the menu bar: every node of the ten menus in the order it is built.
#pragma once

#include <cstdint>

namespace App::MenuTables {

enum class Kind { Top, Command, Separator, Parent };
enum class Class { Plain, Quit, Prefs, AppMenu };

struct Node {
    const char* path;  // the parent's names from the bar down, joined by '/'; "" for a top menu
    Kind kind;
    const char* name;
    int32_t index;  // -1: not a member of an item array
    const char* caption;  // for a node no language text captions; "" where the built-in English does
    const char* shortcut;
    bool autoEnabled;
    bool visible;
    Class cls;
};

struct Span {
    const Node* rows;
    int32_t count;
};

// The rows that Untitled0 .. Untitled9 build.
Span MenuRows(int32_t menu);

}  // namespace App::MenuTables
