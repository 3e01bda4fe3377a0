#pragma once
// What the address panels decide without a window: the stored lines (numbered from 1, at most
// ten), the bound of the number of lines shown, the move of the in-place editing from a line
// to the next one, the postal code and the city, the visibility rules of the display panel
// and the layouts of both panels as functions of the measured sizes and of the options.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/kit/models/ChoixPeriodes.h"

namespace brevanor::adresses {

using TZone = periodes::TZone;

// Texts each with a record number (the item's object): the city and country lists.
using TListeTextesNumeros = std::vector<std::pair<std::string, std::uint32_t>>;

inline constexpr std::uint32_t NombreMaxLignesAdresse = 10;
// The number of lines shown: at most ten.
std::uint32_t BornerNombreLignes(std::uint32_t n);

// Line i (from 1 to 10); empty when fewer lines are stored. Another number raises
// EErreurEtendue.
std::string IemeAdresse(const std::vector<std::string>& lignes, std::uint32_t i);
// Stores line i (from 1 to 10), empty lines appended first until it exists. Another number
// raises EErreurEtendue and changes nothing.
void DefinirIemeAdresse(std::vector<std::string>& lignes, std::uint32_t i, std::string valeur);

// Where the in-place editing goes after Enter or Tab on a field (tag: line from 1, 0 the
// postal code).
enum class TChampSuivant { Fin, Ligne, CodePostal, Ville };
struct TSuite {
  TChampSuivant Champ = TChampSuivant::Fin;
  std::uint32_t Ligne = 0;  // the line for TChampSuivant::Ligne
  friend bool operator==(const TSuite&, const TSuite&) = default;
};
TSuite ChampSuivant(int tag, std::uint32_t nombreLignes, bool codePostalVisible, bool villeVisible);

// --- The edit panel -------------------------------------------------------------------------

inline constexpr int MargeGauche = 6;
inline constexpr int Ecart = 2;
inline constexpr int HauteurCombo = 20;
inline constexpr int LargeurBoutonChoix = 18;
inline constexpr int SurplusCombo = 25;

enum TLibelleAdresse { laAdresse, laCodePostal, laVille, laPays };

struct TMesuresEdition {
  // Widths of N letters "W" for the four character counts.
  int LargeurAdresse = 0, LargeurCodePostal = 0, LargeurVille = 0, LargeurPays = 0;
  int LargeurTexteCodePostal = 0;  // the text width of the postal code's label
  int HauteurSaisie = 17;          // a line edit's height
  // The height of a label laid out at a width.
  std::function<int(TLibelleAdresse libelle, int largeur)> HauteurLibelle;
};

struct TOptionsEdition {
  std::uint32_t NombreLignes = 4;
  bool AvecVille = true, AvecPays = true, AvecBoutons = true;
};

// A combo's sub-block (city) or block (country), in its own coordinates but its own zone.
struct TDispositionChoix {
  TZone Bloc, Libelle, Combo, Bouton;
};

struct TDispositionEdition {
  bool AvecAdresse = false;
  TZone BlocAdresse, LibelleAdresse;
  std::vector<TZone> Lignes;  // the shown line edits, in the block
  TZone Rangee;               // the postal-code-and-city row
  TZone BlocCodePostal, LibelleCodePostal, SaisieCodePostal;
  TDispositionChoix Ville, Pays;
  // The size that holds every shown block.
  int Largeur = 0, Hauteur = 0;
};
TDispositionEdition DisposerEdition(const TMesuresEdition& m, const TOptionsEdition& o);

// --- The display panel ----------------------------------------------------------------------

inline constexpr int GaucheBlocs = 24;
inline constexpr int TailleEnveloppe = 18;

struct TTextesAdresse {
  std::vector<std::string> Lignes;
  std::string CodePostal, Ville, Pays;
};

struct TVisibiliteVisualisation {
  std::vector<bool> Lignes;  // per stored line, at most ten
  bool BlocLignes = false, Rangee = false, CodePostal = false, Ville = false, Pays = false, Aucune = false;
  bool Enveloppe = false, EnveloppeActive = false;
};
TVisibiliteVisualisation VisibiliteVisualisation(const TTextesAdresse& t, bool avecEnveloppe, bool active);

struct TMesureLibelle {
  int LargeurTexte = 0;  // the text's natural width
  int LargeurMax = 0;    // the width of its character count
};

struct TMesuresVisualisation {
  std::vector<TMesureLibelle> Lignes;
  TMesureLibelle CodePostal, Ville, Pays;
  int LargeurAucune = 0;
  // The height of a label's text laid out at a width (index: line from 0, then 10 the postal
  // code, 11 the city, 12 the country, 13 "no address").
  std::function<int(int libelle, int largeur)> HauteurLibelle;
};
inline constexpr int LibelleCodePostalVis = 10, LibelleVilleVis = 11, LibellePaysVis = 12, LibelleAucuneVis = 13;

struct TDispositionVisualisation {
  TZone BlocLignes;
  std::vector<TZone> Lignes;  // in the block
  TZone Rangee, BlocCodePostal, LibelleCodePostal, BlocVille, LibelleVille;
  TZone BlocPays, LibellePays;
  TZone Aucune;
  TZone Enveloppe{0, 0, TailleEnveloppe, TailleEnveloppe};
  int HauteurNecessaire = 0;
};
TDispositionVisualisation DisposerVisualisation(const TMesuresVisualisation& m, const TVisibiliteVisualisation& v);

}  // namespace brevanor::adresses
