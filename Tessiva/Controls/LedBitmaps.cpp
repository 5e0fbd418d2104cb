/*
 * Draws three LED pictures as filled discs on a transparent square, in bright green, dark green
 * and red, and adds them to the program's resources under LedBitmaps' on, off and red ids.
 */
#include "Tessiva/Controls/LedBitmaps.h"

#include "Platform/Window/Bitmap.h"
#include "Platform/Window/Colour.h"
#include "Platform/Window/Rectangle.h"
#include "Platform/Window/Resources.h"

#include <string>

namespace
{
const int theSize = 12;

Platform::Bitmap led(const Platform::Colour& aColour, const std::string& aDescription)
{
    // A round lamp; around it the panel shows through.
    Platform::Bitmap picture(theSize, theSize);
    picture.makeTransparent(Platform::Rectangle(0, 0, theSize, theSize));
    // For the size of 12 the centre falls between pixels at 5.5, and the radius of 5 leaves a
    // clear rim: pixel (0, 5) lies 30.5 squared from the centre and stays transparent, while pixel
    // (1, 5) lies 20.5 squared from it and is painted.
    const double centre = (theSize - 1) / 2.0;
    const double radius = theSize / 2.0 - 1.0;
    for (int y = 0; y < theSize; ++y)
    {
        for (int x = 0; x < theSize; ++x)
        {
            const double dx = x - centre;
            const double dy = y - centre;
            if (dx * dx + dy * dy <= radius * radius)
            {
                picture.setPixel(x, y, aColour);
            }
        }
    }
    picture.setDescription(aDescription);
    return picture;
}
}

void LedBitmaps::addResources(Platform::Resources& aResources)
{
    // A light says whether it is lit, as the eye sees it.
    aResources.addBitmap(on, led(Platform::Colour(0, 255, 0), "On"));
    aResources.addBitmap(off, led(Platform::Colour(0, 96, 0), "Off"));
    aResources.addBitmap(red, led(Platform::Colour(255, 0, 0), "On, red"));
}
