/*
 * Converts the course sheet's settings between the record, a 17-byte stored form and the dialog's
 * model. configDrapeaux gives the reset, the writing and the reading one shared order for the ten
 * flags, so the stored layout cannot differ between them. The model copies the record at
 * construction and its handlers preview the transparency on the sheet window. It then ends in one
 * of two ways: Valider copies the state into the record, Annuler puts the window back to what the
 * record says. Until Valider the record is left untouched.
 */
#include "ui/coursedialogs/models/ConfigFicheCours.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/objects/Traduction.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_ConfigTitre{"FicheZOK_EditConfigFicheCours_RS_Titre", "Configurer la fiche cours"};
constexpr TChaineDeRessource RS_ConfigResume{"FicheZOK_EditConfigFicheCours_RS_Resume", "Résumé"};
constexpr TChaineDeRessource RS_ConfigDuree{"FicheZOK_EditConfigFicheCours_RS_Duree", "Durée"};
constexpr TChaineDeRessource RS_ConfigDate{"FicheZOK_EditConfigFicheCours_RS_Date", "Date"};
constexpr TChaineDeRessource RS_ConfigFrequence{"FicheZOK_EditConfigFicheCours_RS_Frequence", "Fréquence"};
constexpr TChaineDeRessource RS_ConfigPlaceLibre{"FicheZOK_EditConfigFicheCours_RS_PlaceLibre", "Place libre"};
constexpr TChaineDeRessource RS_ConfigEffectif{"FicheZOK_EditConfigFicheCours_RS_Effectif", "Effectif"};
constexpr TChaineDeRessource RS_ConfigMatiere{"FicheZOK_EditConfigFicheCours_RS_Matiere", "Matière"};
constexpr TChaineDeRessource RS_ConfigCouleur{"FicheZOK_EditConfigFicheCours_RS_Couleur", "Ne pas afficher la couleur"};
constexpr TChaineDeRessource RS_ConfigCode{"FicheZOK_EditConfigFicheCours_RS_Code", "Ne pas afficher le code"};
constexpr TChaineDeRessource RS_ConfigModalite{"FicheZOK_EditConfigFicheCours_RS_Modalite", "Ne pas afficher la modalité"};
constexpr TChaineDeRessource RS_ConfigProfesseur{"FicheZOK_EditConfigFicheCours_RS_Professeur", "Professeur"};
constexpr TChaineDeRessource RS_ConfigPrenom{"FicheZOK_EditConfigFicheCours_RS_Prenom", "Ne pas afficher le prénom"};
constexpr TChaineDeRessource RS_ConfigTransparence{"FicheZOK_EditConfigFicheCours_RS_Transparence", "Activer la transparence de la fiche cours"};
// The entries point at the constants above, whose static storage keeps the addresses valid and
// lets the table be constexpr. The title is left out because it belongs to no control;
// TitreConfigFicheCours returns it.
constexpr std::pair<const char*, const TChaineDeRessource*> configLegendes[] = {
    {"LabelResume", &RS_ConfigResume},
    {"CBDuree", &RS_ConfigDuree},
    {"CBDate", &RS_ConfigDate},
    {"CBFrequence", &RS_ConfigFrequence},
    {"CBPlaceLibre", &RS_ConfigPlaceLibre},
    {"CBEffectif", &RS_ConfigEffectif},
    {"LabelMatiere", &RS_ConfigMatiere},
    {"CBCouleur", &RS_ConfigCouleur},
    {"CBCode", &RS_ConfigCode},
    {"CBModalite", &RS_ConfigModalite},
    {"LabelProfesseur", &RS_ConfigProfesseur},
    {"CBPrenom", &RS_ConfigPrenom},
    {"CBActiverTransparence", &RS_ConfigTransparence},
};

// The ten flags, in the order of their bytes.
std::array<std::uint8_t*, 10> configDrapeaux(TConfigFicheCours& c) {
  // This order is the stored byte order: moving an entry would make saved preferences load into
  // the wrong flags. The pointers lead into c, so they are valid only as long as it lives.
  return {&c.AfficherDuree,          &c.AfficherDate,        &c.AfficherFrequence,       &c.AfficherPlaceLibre,
          &c.AfficherEffectif,       &c.AfficherCouleurMatiere, &c.AfficherCodeMatiere, &c.AfficherModaliteMatiere,
          &c.AfficherPrenomProfesseur, &c.TransparenceActive};
}

}  // namespace

void InitialiserConfigFicheCours(TConfigFicheCours& config) {
  for (std::uint8_t* d : configDrapeaux(config)) *d = 1;
  config.Reserve = {1, 1};
  // Must follow the loop, which has just set this flag to 1 with the nine others.
  config.TransparenceActive = 0;
  config.ValeurTransparence = 100;
}

std::array<std::uint8_t, TailleConfigFicheCours + 1> OctetsConfigFicheCours(const TConfigFicheCours& config,
                                                                            bool ficheActive) {
  std::array<std::uint8_t, TailleConfigFicheCours + 1> o{};
  // Worked on as a copy because configDrapeaux hands out writable pointers and config is const.
  TConfigFicheCours c = config;
  std::size_t i = 0;
  // Flags take bytes 0 to 9, the reserve 10 and 11, the value 12 to 15 and the sheet flag byte 16.
  for (std::uint8_t* d : configDrapeaux(c)) o[i++] = *d;
  o[i++] = c.Reserve[0];
  o[i++] = c.Reserve[1];
  // Shifting an unsigned copy puts the lowest byte first whatever the machine's own byte order:
  // 100 is written as hexadecimal 64 00 00 00. The value goes out as it stands; the bounds are
  // applied on reading.
  const auto v = static_cast<std::uint32_t>(c.ValeurTransparence);
  for (int b = 0; b < 4; ++b) o[i++] = static_cast<std::uint8_t>(v >> (8 * b));
  o[i] = ficheActive ? 1 : 0;
  return o;
}

std::optional<TConfigFicheCoursLue> LireConfigFicheCours(std::span<const std::uint8_t> octets) {
  // This one check covers all the indexed reads below. Longer input is accepted and its extra
  // bytes are ignored.
  if (octets.size() < TailleConfigFicheCours + 1) return std::nullopt;
  TConfigFicheCoursLue lu;
  std::size_t i = 0;
  for (std::uint8_t* d : configDrapeaux(lu.Config)) *d = octets[i++] != 0 ? 1 : 0;
  // Kept as read, unlike the flags, so whatever these two bytes hold survives a read followed by a
  // write.
  lu.Config.Reserve = {octets[i], octets[i + 1]};
  i += 2;
  std::uint32_t v = 0;
  for (int b = 0; b < 4; ++b) v |= static_cast<std::uint32_t>(octets[i++]) << (8 * b);
  // A stored 0 comes back as 30, and so do four bytes at 255, which read as -1.
  lu.Config.ValeurTransparence = BornerTransparence(static_cast<std::int32_t>(v));
  lu.FicheActive = octets[i] != 0;
  return lu;
}

std::string TitreConfigFicheCours() { return TexteRessource(RS_ConfigTitre); }

std::vector<std::pair<const char*, std::string>> LegendesConfigFicheCours() {
  std::vector<std::pair<const char*, std::string>> r;
  for (const auto& [controle, chaine] : configLegendes) r.emplace_back(controle, TexteRessource(*chaine));
  return r;
}

std::int32_t BornerTransparence(std::int32_t valeur) {
  // Applies the bounds but not the step of 5: 52 stays 52, 10 becomes 30.
  return std::clamp(valeur, TransparenceMinimum, TransparenceMaximum);
}

std::uint8_t AlphaDeTransparence(std::int32_t valeur) {
  // Bounding first guarantees that the result fits in a byte. Halves round up here: 50 gives 127.5
  // and so 128, while 100 gives 255.
  return static_cast<std::uint8_t>(std::lround(BornerTransparence(valeur) / 100.0 * 255.0));
}

TModeleConfigFicheCours::TModeleConfigFicheCours(const TConfigFicheCours& config, IFenetreTransparente* fenetre,
                                                 bool reduit)
    : Reduit(reduit), Fenetre(fenetre) {
  Duree = config.AfficherDuree != 0;
  Date = config.AfficherDate != 0;
  Frequence = config.AfficherFrequence != 0;
  PlaceLibre = config.AfficherPlaceLibre != 0;
  Effectif = config.AfficherEffectif != 0;
  // The record says "show" and these four boxes say "hide", hence the inversion, which Valider
  // undoes when it writes back.
  SansCouleur = config.AfficherCouleurMatiere == 0;
  SansCode = config.AfficherCodeMatiere == 0;
  SansModalite = config.AfficherModaliteMatiere == 0;
  SansPrenom = config.AfficherPrenomProfesseur == 0;
  ActiverTransparence = config.TransparenceActive != 0;
  const std::int32_t valeur = BornerTransparence(config.ValeurTransparence);
  // Builds the items 30, 35 and so on up to 100 while IndexCombo follows the last one not above
  // the value. For 52 it stops at index 4, which is 50; the test after the loop sees the
  // difference and sets -1.
  for (std::int32_t v = TransparenceMinimum; v <= TransparenceMaximum; v += TransparencePas) {
    if (v <= valeur) IndexCombo = static_cast<int>(Valeurs.size());
    Valeurs.push_back(v);
  }
  // A value between two steps selects no item.
  if (IndexCombo >= 0 && Valeurs[static_cast<std::size_t>(IndexCombo)] != valeur) IndexCombo = -1;
  // The slider keeps the exact value even when no combo item matches, so validating without a
  // change does not round it to a step.
  Slider = valeur;
}

int TModeleConfigFicheCours::HauteurResume(const TMesures& m) const {
  // A row hidden in reduced mode takes no height, so the panel closes up instead of leaving a gap.
  return m.BasDate + (PlaceLibreVisible() ? m.HauteurPlaceLibre : 0);
}

int TModeleConfigFicheCours::HauteurMatiere(const TMesures& m) const {
  return m.BasCouleur + m.HauteurCode + (ModaliteVisible() ? m.HauteurModalite : 0);
}

void TModeleConfigFicheCours::ActiverTransparenceClick(bool coche) {
  ActiverTransparence = coche;
  if (Fenetre && !Fenetre->TransparenceActive()) Fenetre->DefinirTransparence(true);
}

void TModeleConfigFicheCours::SliderChange(std::int32_t valeur) {
  // Bounded before use, so the combo lookup, the window and later Valider see the same value.
  Slider = BornerTransparence(valeur);
  // Brings the combo into line when the slider stands on a step: 55 selects index 5.
  const auto it = std::find(Valeurs.begin(), Valeurs.end(), Slider);
  if (it != Valeurs.end()) IndexCombo = static_cast<int>(it - Valeurs.begin());
  if (Fenetre) {
    Fenetre->DefinirAlpha(AlphaDeTransparence(Slider));
    Fenetre->Repeindre();
  }
}

void TModeleConfigFicheCours::ComboChange(int index) {
  // An index of -1, meaning no selection, or one past the end leaves the model and the window as
  // they were.
  if (index < 0 || static_cast<std::size_t>(index) >= Valeurs.size()) return;
  IndexCombo = index;
  // Choosing an opacity also ticks the transparency box. Done before SliderChange so that the
  // window is already translucent when it receives its alpha.
  ActiverTransparenceClick(true);
  SliderChange(Valeurs[static_cast<std::size_t>(index)]);
}

void TModeleConfigFicheCours::Valider(TConfigFicheCours& config) const {
  // The booleans convert to exactly 0 or 1, the form the record expects. Reserve is not written
  // and keeps the record's bytes. Rows hidden in reduced mode are written too, with the values
  // loaded at construction unless something has set them since.
  config.AfficherDuree = Duree;
  config.AfficherDate = Date;
  config.AfficherFrequence = Frequence;
  config.AfficherPlaceLibre = PlaceLibre;
  config.AfficherEffectif = Effectif;
  config.AfficherCouleurMatiere = !SansCouleur;
  config.AfficherCodeMatiere = !SansCode;
  config.AfficherModaliteMatiere = !SansModalite;
  config.AfficherPrenomProfesseur = !SansPrenom;
  config.TransparenceActive = ActiverTransparence;
  config.ValeurTransparence = Slider;
}

void TModeleConfigFicheCours::Annuler(const TConfigFicheCours& config) {
  // Both restored values come from config, so the caller must pass the record as it was before the
  // dialog, not one already changed by Valider.
  if (!Fenetre) return;
  // The record's value too: a sheet translucent before the dialog keeps its own opacity, not
  // the one the slider last previewed.
  Fenetre->DefinirAlpha(AlphaDeTransparence(config.ValeurTransparence));
  Fenetre->DefinirTransparence(config.TransparenceActive != 0);
}

}  // namespace brevanor
