#pragma once

// The shipped default library (products, recipes, their templates, images,
// option and limit files), embedded under ":/shipped/". On the target the
// software package puts it into the application folder; a development root
// has no package, so install() copies what that folder lacks (nothing is
// ever overwritten but a file left empty). Called by start-up before the machine model opens its
// stores (the grinder calibration limits), and again by the product
// library's init, which runs before the recipe library's.
class ShippedLibrary
{
public:
    static void install();
};
