#pragma once
/* Glyfra: button pictures by number.
 *
 * A picture is a 24-bit image of one square glyph (16 x 16) or a strip of square glyphs
 * side by side (normal, then disabled): the number of glyphs is width / height. Its
 * bottom-left pixel holds the key colour, which stands for "transparent" wherever it occurs.
 *
 * Buffer ownership: the caller owns the pixel buffer, before, during and after the call.
 * The library writes into it only during LoadBmp and keeps no pointer to it. */

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define GLYFRA_API __declspec(dllexport)
#else
#define GLYFRA_API __attribute__((visibility("default")))
#endif

typedef struct GlyfraBitmap {
    int width;             /* out: pixels */
    int height;            /* out: pixels */
    unsigned char *pixels; /* in: width * height * 3 bytes, rows from the top, each pixel
                              red, green, blue; NULL to ask only for the size */
    size_t capacity;       /* in: bytes available at pixels */
} GlyfraBitmap;

/* The highest picture number; every number from 1 up to it has a picture. */
GLYFRA_API int GetMaxBmpID(void);

/* Fills `bitmap` with picture `number`. Answers 1 when the pixels were written, 0 otherwise:
 * an unknown number (width and height then 0), a NULL bitmap, or a buffer too small for the
 * picture (width and height are then set, so that the caller can size its buffer and ask again). */
GLYFRA_API int LoadBmp(GlyfraBitmap *bitmap, int number);

typedef int (*GlyfraGetMaxBmpIDFn)(void);
typedef int (*GlyfraLoadBmpFn)(GlyfraBitmap *bitmap, int number);

#ifdef __cplusplus
}
#endif
