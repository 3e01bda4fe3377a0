#pragma once
// The entries of the page settings that the print dialogs share: numbers typed in an edit,
// margins kept within two thirds of the page's shorter side and above the device's border,
// and the custom picture size typed in millimetres or pixels.
#include <cstdint>
#include <string>

namespace brevanor {

class TConvertisseurUnitesImp;
class TCibleRapport;
class TRapport;
class TRenduImage;

// A whole number, nothing before or after it; false otherwise.
bool EntierSaisiPage(const std::string& s, std::int32_t& v);
// A finite decimal number written with "."; false otherwise.
bool ReelSaisiPage(const std::string& s, double& v);
// The value with two decimals ("0.00").
std::string DeuxDecimalesPage(double v);

// The device's border of a side (cm) of the target; 0 without a target.
double MargeMinimaleCible(const TCibleRapport* cible, int cote);
// A margin of a side (0 left, 1 top, 2 right, 3 bottom, in cm) within the page: it and the
// opposite margin together never pass two thirds of the shorter side of the report's paper,
// and it never goes below the target's border.
double LimiterMargePage(const TRapport& rapport, const TCibleRapport* cible, int cote, double valeur);

// The custom size shown in the picture's unit: pixels as stored, millimetres to the nearest.
std::string TexteTailleRendu(const TRenduImage& rendu, const TConvertisseurUnitesImp& ecran, bool largeur);
// A custom size typed in the picture's unit: millimetres are turned into screen pixels
// (horizontal for the width, vertical for the height) and stored within the picture's
// bounds; false when the text is not a whole number (nothing changes).
bool SaisirTailleRendu(TRenduImage& rendu, const TConvertisseurUnitesImp& ecran, bool largeur, const std::string& saisie);

}  // namespace brevanor
