#pragma once

#include <vector>

// Where the rows of a grid fall on the pages it prints on, in millimetres.
struct GridPageMeasures {
    float startY = 0;            // where the grid starts on the first page
    float headerStep = 0;        // the page header's height; 0 without a header
    std::vector<float> rowSteps; // every row's height, the heading rows' first
    float foot = 0;              // the lowest a row may reach before a new page
    int fixedRows = 0;
    float lineStep = 0;          // a text line's height; 0 keeps every row whole
};
// An ordinary row on a page, or the part of it the page holds.
struct GridPageRow {
    int row = 0;
    float top = 0;
    int firstLine = 0; // the first of its text lines on this page
    int lines = -1;    // how many of them; -1 for all the rest
    float height = 0;  // how far it reaches down the page
};
struct GridPage {
    float top = 0;                 // where the header, then the heading rows, begin
    std::vector<GridPageRow> rows; // the ordinary rows on it
};
struct GridPages {
    // The grid's headings and first row would not fit under startY: it
    // begins on a new page, at its top.
    bool newPageFirst = false;
    std::vector<GridPage> pages;
};
// Lays one copy of a grid out on pages: every page begins with the header and
// the heading rows, and a row that would reach below the foot begins the next
// page, so no row that fits a page is split and a grid never ends with its
// headings alone on a page. A row taller than a page begins where it is and
// goes on over the next pages, as many whole text lines on each as it holds.
GridPages LayOutGridPages(const GridPageMeasures &m);

// Column widths in twips narrowed by the ratio of the document's print width
// to the page's, each to the nearest twip (halves to even).
std::vector<int> ScaledColumnWidths(const std::vector<int> &widths, float ratio);
