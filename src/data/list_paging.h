// Paging shared by the general and goods lists: six rows a page, a cursor
// row on the page and a set of columns chosen with Left / Right.
#pragma once

#include <cstdint>

constexpr int32_t kListPageRows = 6;
constexpr int32_t kKeyPageUp = 33;  // fixed codes, not configurable
constexpr int32_t kKeyPageDown = 34;

struct ListPager {
    int32_t pageTop = 0;
    int32_t cursorRow = 0;
    int32_t columnSet = 0;

    void Reset() { pageTop = cursorRow = columnSet = 0; }
    int32_t Position() const { return pageTop + cursorRow; }
};

struct PagingRules {
    int32_t lastColumnSet;
    bool pageKeys;  // Page Up / Page Down move six rows
};

enum class PageResult { Confirm, Back, Moved, Ignored };

// One key on a list of n shown rows (n > 0).
PageResult PageKey(ListPager& pager, int32_t key, int32_t n, const PagingRules& rules);

// The list frame, down to the last of the rows shown; and where its bottom
// edge lies.
void DrawListFrame(int32_t rows);
int ListFrameBottom(int32_t rows);
// Inverts the left `width` of a row of the page (the name column).
void HighlightListRow(int32_t row, int width);
// Text with its middle at x (12.5 units a byte at the list's size).
void DrawCentred(const char* text, int x, int y);
void DrawListText(const char* text, int x, int y);
void DrawListNumber(int32_t value, int x, int y);
