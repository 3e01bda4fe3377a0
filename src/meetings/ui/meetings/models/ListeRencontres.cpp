// The meeting list window's rules.
#include "meetings/ui/meetings/models/ListeRencontres.h"

#include <algorithm>
#include <array>

#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "meetings/ui/meetings/models/ContenuFicheRencontre.h"
#include "meetings/ui/meetings/models/DesideratasRencontre.h"
#include "meetings/ui/meetings/models/ListesPersonnesRencontre.h"
#include "meetings/ui/meetings/models/ListeSessionsRencontre.h"
#include "meetings/ui/meetings/models/RaisonsEchecRencontre.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/meetings/SelectionRencontres.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "ui/resources/models/ListeResponsables.h"

namespace brevanor {

// Only the failed state depends on the colour-blind setting; any other value gets the same colour
// in both modes.
TColor CouleurTexteEtatRencontre(std::uint32_t etat, bool daltonien) {
  if (etat == EtatRencontreEchec) return daltonien ? static_cast<TColor>(0x000099) : clRed;
  return CouleurEtatRencontre(etat);
}

// The names are the link between the tables and methods: Texte, Image, Hint, the header and width
// tables and ColonnesTriRencontres all compare them as strings. A name changed here alone would
// give empty cells and default widths without any error.
const TColonneListeConseils ColonnesListeRencontres[11] = {
    {"ColDebutRencontre", 80, "", "FicListeRencontreHeure", true},
    {"ColDureeRencontre", 80, "", "FicListeRencontreDuree", true},
    {"ColEtatRencontre", 80, "", "FicListeRencontreEtat", false},
    {"ColPrioriteRencontre", 60, "FicListeRencontreHintPriorite", "FicListeRencontrePriorite", true},
    {"ColNomProfesseur", 120, "", "FicListeRencontreProfesseur", false},
    {"ColVoeuProfesseur", 60, "FicListeRencontreHintDesProf", "FicListeRencontreDes", false},
    {"ColNomEleve", 60, "", "FicListeRencontreEleve", false},
    {"ColResponsable", 80, "", "FicListeRencontreResponsables", false},
    {"ColVoeuEleve", 60, "FicListeRencontreHintDesResp", "FicListeRencontreDes", false},
    {"ColMatiereRencontre", 80, "", "FicListeRencontreMatiere", false},
    {"ColSalleRencontre", 80, "", "FicListeRencontreSalle", false},
};

namespace {
// The header of a column: one text over both header rows, or an upper text over the column
// and the next one above the column's own lower text, or a lower text alone (under the
// previous column's upper one). The list window's keys, then the people's displays'.
enum class TPorteeTitreRencontre : std::uint8_t { DeuxRangees, HautSurDeux, BasSeul };
// Portee decides which keys are filled: a title over both rows has no lower text, and a lower text
// alone has no upper one. The list window and the displays each have their own pair.
struct TEnTeteRencontre {
  const char* Nom;
  TPorteeTitreRencontre Portee;
  const char *Haut, *Bas, *HautAffichage, *BasAffichage, *HintAffichage;
};
using P = TPorteeTitreRencontre;
// The order of the entries matters: each BasSeul entry must directly follow the HautSurDeux entry
// it shares its upper title with, because TitreColonneRencontre reads the entry just before it.
constexpr TEnTeteRencontre lrEnTetes[] = {
    {"ColDebutRencontre", P::DeuxRangees, "FicListeRencontreHeure", "", "FicAffListeRencontreHeure", "", ""},
    {"ColDureeRencontre", P::DeuxRangees, "FicListeRencontreDuree", "", "FicAffListeRencontreDuree", "", ""},
    {"ColEtatRencontre", P::DeuxRangees, "FicListeRencontreEtat", "", "FicAffListeRencontreEtat", "", ""},
    {"ColPrioriteRencontre", P::DeuxRangees, "FicListeRencontrePriorite", "", "FicAffListeRencontrePriorite", "",
     "FicAffListeRencontreHintPriorite"},
    {"ColNomProfesseur", P::HautSurDeux, "FicListeRencontreProfesseur", "FicListeRencontreNom",
     "FicAffListeRencontreProfesseur", "FicAffListeRencontreNom", ""},
    {"ColVoeuProfesseur", P::BasSeul, "", "FicListeRencontreDes", "", "FicAffListeRencontreDes",
     "FicAffListeRencontreDesiderataProf"},
    {"ColNomEleve", P::DeuxRangees, "FicListeRencontreEleve", "", "FicAffListeRencontreEleve", "", ""},
    {"ColResponsable", P::HautSurDeux, "FicListeRencontreResponsables", "FicListeRencontreNom",
     "FicAffListeRencontreResponsables", "FicAffListeRencontreNom", ""},
    {"ColVoeuEleve", P::BasSeul, "", "FicListeRencontreDes", "", "FicAffListeRencontreDes",
     "FicAffListeRencontreDesiderataResp"},
    {"ColMatiereRencontre", P::DeuxRangees, "FicListeRencontreMatiere", "", "FicAffListeRencontreMatiere", "", ""},
    {"ColSalleRencontre", P::DeuxRangees, "FicListeRencontreSalle", "", "FicAffListeRencontreSalle", "", ""},
};

// Returns the entry inside the table itself and not a copy, so that the caller can step back to
// its neighbour. Null for an unknown column.
const TEnTeteRencontre* lrEnTete(std::string_view colonne) {
  for (const TEnTeteRencontre& e : lrEnTetes)
    if (colonne == e.Nom) return &e;
  return nullptr;
}

// The widths of a column by level: the list window's ten, the displays' seven.
struct TLargeursRencontre {
  // Up to four columns share one set of widths; the unused places are null.
  const char* Noms[4];
  std::array<int, 10> Liste;
  std::array<int, 7> Affichage;
};
// Every list needs its full ten or seven values, as a missing one would be filled with 0 and give
// a column without width.
constexpr TLargeursRencontre lrLargeurs[] = {
    {{"ColDebutRencontre"}, {30, 40, 50, 60, 70, 80, 90, 90, 90, 90}, {25, 30, 40, 55, 55, 55, 65}},
    {{"ColDureeRencontre"}, {38, 43, 43, 43, 43, 43, 43, 43, 43, 43}, {38, 43, 43, 43, 43, 43, 45}},
    {{"ColEtatRencontre", "ColPrioriteRencontre", "ColVoeuProfesseur", "ColVoeuEleve"},
     {17, 22, 31, 35, 41, 47, 53, 53, 53, 53},
     {17, 22, 31, 35, 35, 35, 35}},
    {{"ColNomProfesseur", "ColResponsable"}, {75, 85, 85, 155, 190, 225, 260, 260, 260, 260}, {65, 75, 75, 138, 140, 150, 210}},
    {{"ColNomEleve"}, {75, 85, 85, 155, 190, 225, 260, 260, 260, 260}, {55, 65, 65, 130, 140, 150, 210}},
    {{"ColMatiereRencontre"}, {75, 85, 85, 155, 190, 225, 260, 260, 260, 260}, {30, 40, 50, 70, 105, 120, 195}},
    {{"ColSalleRencontre"}, {40, 50, 60, 80, 95, 110, 125, 125, 125, 125}, {20, 30, 40, 60, 60, 60, 60}},
};

// The null test must come before the comparison, since a string view cannot be built from a null
// pointer.
const TLargeursRencontre* lrLargeursColonne(std::string_view colonne) {
  for (const TLargeursRencontre& l : lrLargeurs)
    for (const char* n : l.Noms)
      if (n != nullptr && colonne == n) return &l;
  return nullptr;
}
}  // namespace

// Gives the title of one header cell, rangee being 0 for the upper row and 1 for the lower. For
// the list window, ColNomProfesseur and ColVoeuProfesseur both answer FicListeRencontreProfesseur
// on row 0, with Apres 1 and Avant 1, then FicListeRencontreNom and FicListeRencontreDes on row 1.
// An unknown column or another row gives the default title.
TTitreRencontre TitreColonneRencontre(std::string_view colonne, int rangee, bool affichage) {
  TTitreRencontre t;
  const TEnTeteRencontre* e = lrEnTete(colonne);
  if (e == nullptr || rangee < 0 || rangee > 1) return t;
  const char* haut = affichage ? e->HautAffichage : e->Haut;
  const char* bas = affichage ? e->BasAffichage : e->Bas;
  switch (e->Portee) {
    // Both rows answer the same key and the same mark, so the cell can be asked for from either
    // row.
    case P::DeuxRangees:
      t.Cle = haut;
      t.DeuxRangees = true;
      break;
    case P::HautSurDeux:
      t.Cle = rangee == 0 ? haut : bas;
      t.Apres = rangee == 0 ? 1 : 0;
      break;
    case P::BasSeul:
      if (rangee == 0) {
        // The upper text belongs to the column on the left, so both cells name the same title and
        // Avant tells that it starts one column earlier.
        const TEnTeteRencontre* avant = e - 1;
        t.Cle = affichage ? avant->HautAffichage : avant->Haut;
        t.Avant = 1;
      } else {
        t.Cle = bas;
      }
      break;
  }
  return t;
}

// The two uses read different tables: the displays take the hint from the header entries, the list
// window from its column table. An unknown column gives an empty key, not null.
const char* CleHintColonneRencontre(std::string_view colonne, bool affichage) {
  if (affichage) {
    const TEnTeteRencontre* e = lrEnTete(colonne);
    return e != nullptr ? e->HintAffichage : "";
  }
  const TColonneListeConseils* c = nullptr;
  for (const TColonneListeConseils& k : ColonnesListeRencontres)
    if (colonne == k.Nom) c = &k;
  return c != nullptr ? c->CleHint : "";
}

// A column absent from the width table gets 80 at all ten levels.
std::array<int, 10> LargeursListeRencontres(std::string_view colonne) {
  const TLargeursRencontre* l = lrLargeursColonne(colonne);
  return l != nullptr ? l->Liste : std::array<int, 10>{80, 80, 80, 80, 80, 80, 80, 80, 80, 80};
}

// Levels count from 1 and are clamped before the index is made, so that level 0 cannot wrap to a
// huge index. For ColNomEleve, level 4 reads index 3 and gives 130, level 0 gives 55 and level 9
// gives 210.
int LargeurAffichageRencontres(std::string_view colonne, int niveau) {
  const TLargeursRencontre* l = lrLargeursColonne(colonne);
  return l != nullptr ? l->Affichage[static_cast<std::size_t>(std::clamp(niveau, 1, 7) - 1)] : 80;
}

// Describes only the first selected meeting, as the teacher followed by each guardian, separated
// by dashes. An empty selection or an unreadable first meeting gives an empty text.
std::string TexteFantomeRencontre(TNetBase* base, const std::vector<std::uint32_t>& selection) {
  TypeRencontre r;
  if (selection.empty() || !TRencontre::LireArticle(base, selection.front(), r)) return {};
  std::string t = NomProfesseurRencontre(base, r.PointeurProfesseur, 7);
  for (const std::uint32_t g : ResponsablesDeRencontre(base, selection.front())) t += " - " + CiviliteNomResponsable(base, g);
  return t;
}

// Without services set, a shared default object answers, so callers never test for null. It is
// static, so the reference returned stays valid.
IServicesRencontres& TModeleListeRencontres::Servir() {
  static IServicesRencontres rien;
  return Services != nullptr ? *Services : rien;
}

// Returns a reference into the shared context and not a copy: Trier writes the chosen column
// through it, and each of the four genres keeps its own.
std::string& TModeleListeRencontres::ColonneTriGardee() const {
  TContexteRencontres& c = ContexteRencontres(Base);
  switch (Genre) {
    case GenreProfesseursRencontre: return c.ColonneTriProfesseurs;
    case GenreElevesRencontre: return c.ColonneTriEleves;
    case GenreResponsablesRencontre: return c.ColonneTriResponsables;
    default: return c.ColonneTriRencontres;
  }
}

// Without a kept column, each people genre has its own default. The meetings genre returns the
// empty name, which matches no sort column, so newly filled rows fall into teacher order.
std::string TModeleListeRencontres::ColonneTri() const {
  const std::string& gardee = ColonneTriGardee();
  if (!gardee.empty() || Genre == GenreRencontres) return gardee;
  return Genre == GenreProfesseursRencontre ? "ColNomEleve"
         : Genre == GenreElevesRencontre    ? "ColNomProfesseur"
                                            : "ColResponsable";
}

// The meetings genre needs no selection and uses mode 4, which admits only meetings both required
// and extracted. The other genres list every meeting of the selected people, in mode 0. The sort
// must follow, because filling leaves the keys at 0.
void TModeleListeRencontres::Remplir() {
  TContexteRencontres& c = ContexteRencontres(Base);
  const bool rencontres = Genre == GenreRencontres;
  c.LignesRencontres.Remplir(Base, SessionRencontreCourante(Base),
                             {Genre, rencontres ? std::vector<std::uint32_t>{} : Servir().ElementsSelectionnesGenre(Genre),
                              c.OptionResponsablesRencontre, c.ClasseRencontreCourante,
                              static_cast<std::uint8_t>(rencontres ? 4 : 0)});
  c.LignesRencontres.Trier(Base, ColonneTri(), Genre);
}

// The column is kept before sorting, so the next Remplir applies it again. The rows themselves are
// not read anew.
void TModeleListeRencontres::Trier(const std::string& colonne) {
  ColonneTriGardee() = colonne;
  ContexteRencontres(Base).LignesRencontres.Trier(Base, colonne, Genre);
}

std::size_t TModeleListeRencontres::Nombre() const { return ContexteRencontres(Base).LignesRencontres.Nombre(); }

// There is no range test here, so i must be below Nombre(). After a sort the same index may give
// another meeting, and after a refill a reference kept from before is no longer valid.
const TypeLigneRencontre& TModeleListeRencontres::Ligne(std::size_t i) const {
  return ContexteRencontres(Base).LignesRencontres.Ligne(i);
}

// The state and wish columns have no text and give an empty string; Image serves them. An unknown
// column or a line past the end is empty too.
std::string TModeleListeRencontres::Texte(std::size_t ligne, std::string_view colonne) const {
  if (ligne >= Nombre()) return {};
  const TypeLigneRencontre& l = Ligne(ligne);
  // A start that RencontreBornee rejected arrives here as PlaceRencontreAucune, so an invalid time
  // reads as not placed and never as an hour.
  if (colonne == "ColDebutRencontre")
    return l.Place >= static_cast<std::int32_t>(PlaceRencontreAucune) ? TraduireOuCle("WinAffRencontreNonPlacee")
                                                                       : TexteMinutes(l.Place);
  if (colonne == "ColDureeRencontre") return std::to_string(l.Duree) + " mn";
  // The priority is held from 0 and shown from 1: a stored 0 is displayed as 1.
  if (colonne == "ColPrioriteRencontre") return std::to_string(l.Priorite + 1);
  if (colonne == "ColNomProfesseur") return NomProfesseurRencontre(Base, l.Professeur, 7);
  if (colonne == "ColNomEleve") return l.NomEleve;
  if (colonne == "ColResponsable") {
    // The joining word appears only when both names exist; with a single one, whichever side it is
    // on, that name stands alone.
    const std::string a = CiviliteNomResponsable(Base, l.Responsable1), b = CiviliteNomResponsable(Base, l.Responsable2);
    if (!a.empty() && !b.empty()) return a + " " + TraduireOuCle("WinAffRencontreEt") + " " + b;
    return a.empty() ? b : a;
  }
  if (colonne == "ColMatiereRencontre") return LibelleMatiereRencontre(Base, l.Matiere);
  if (colonne == "ColSalleRencontre") return l.NomSalle;
  return {};
}

// Null means that the cell has no picture, which holds for all but the state and the two wish
// columns.
const char* TModeleListeRencontres::Image(std::size_t ligne, std::string_view colonne) const {
  if (ligne >= Nombre()) return nullptr;
  const TypeLigneRencontre& l = Ligne(ligne);
  if (colonne == "ColEtatRencontre") return ImageEtatRencontre(l.Etat);
  if (colonne == "ColVoeuProfesseur") return ImageVoeuRencontre(l.VoeuProfesseur);
  if (colonne == "ColVoeuEleve") return ImageVoeuRencontre(l.VoeuEleve);
  return nullptr;
}

// Gives the number of rows, then the number of required meetings in the session, extracted or not.
// With 40 required of which 25 are extracted, the meetings list without a class filter shows "25 /
// 40". The second number does not follow the class filter.
std::string TModeleListeRencontres::CompteurExtraction() const {
  std::size_t aPlacer = 0;
  const std::uint32_t session = SessionRencontreCourante(Base);
  // Without a current session no meeting is looked for and the second number stays 0.
  if (session != 0)
    for (const std::uint32_t n : TRencontre::RencontresDeSession(Base, session)) {
      TypeRencontre r;
      if (TRencontre::LireArticle(Base, n, r) && RencontreAdmise(r, {false, false, 1})) ++aPlacer;
    }
  return std::to_string(Nombre()) + " / " + std::to_string(aPlacer);
}

// Only the subject column depends on the genre: the students' and guardians' lists do without it.
bool TModeleListeRencontres::ColonneMontree(std::string_view colonne) const {
  return colonne != "ColMatiereRencontre" || Genre == GenreRencontres || Genre == GenreProfesseursRencontre;
}

// The priority can be edited only in the meetings genre, the subject and the length also in the
// teachers' one. The students' and guardians' lists are read-only.
bool TModeleListeRencontres::ColonneModifiable(std::string_view colonne) const {
  if (Genre == GenreRencontres)
    return colonne == "ColMatiereRencontre" || colonne == "ColDureeRencontre" || colonne == "ColPrioriteRencontre";
  if (Genre == GenreProfesseursRencontre) return colonne == "ColMatiereRencontre" || colonne == "ColDureeRencontre";
  return false;
}

std::string TModeleListeRencontres::Hint(std::size_t ligne, std::string_view colonne) const {
  if (ligne >= Nombre()) return {};
  const TypeLigneRencontre& l = Ligne(ligne);
  // A wish without a translation key gives an empty text, so the null key never reaches the
  // translation.
  const auto voeu = [](std::uint8_t v) {
    const char* cle = CleVoeuRencontre(v);
    return cle != nullptr ? TraduireOuCle(cle) : std::string();
  };
  if (colonne == "ColVoeuProfesseur") return voeu(l.VoeuProfesseur);
  if (colonne == "ColVoeuEleve") return voeu(l.VoeuEleve);
  // A failed meeting tells the reason the solver kept for it.
  const bool liste = Genre == GenreRencontres;
  // The priority comes from the two wishes, so its hint spells out both, the teacher's first. In
  // the other genres this column and the state column fall through to the empty hint.
  if (colonne == "ColPrioriteRencontre" && liste)
    return Formater(TraduireOuCle("FicListeRencontreVoeuProfResp"), {voeu(l.VoeuProfesseur), voeu(l.VoeuEleve)});
  if (colonne == "ColEtatRencontre" && liste && l.Etat == EtatRencontreEchec)
    return TexteRaisonEchecRencontre(Base, l.Rencontre);
  if (colonne == "ColNomProfesseur" || colonne == "ColNomEleve" || colonne == "ColMatiereRencontre" ||
      colonne == "ColSalleRencontre")
    return Texte(ligne, colonne);
  if (colonne == "ColResponsable") {
    // The comma is added only when the first guardian gave some text, so a lone second guardian
    // does not start with one.
    std::string t = CivilitePrenomsNomResponsable(Base, l.Responsable1);
    if (l.Responsable2 != 0) t += (t.empty() ? "" : ", ") + CivilitePrenomsNomResponsable(Base, l.Responsable2);
    return t;
  }
  return {};
}

// Rebuilds the meeting form's content from the selected lines, then passes the same meetings on.
// The content is reset first, so an empty selection clears it, and the propagation comes last
// because it reads the rebuilt content.
void TModeleListeRencontres::SelectionChangee(const std::vector<std::size_t>& lignes) {
  TContexteRencontres& c = ContexteRencontres(Base);
  c.ContenuFicheRencontre.Reinitialiser(Base, SessionRencontreCourante(Base));
  std::vector<std::uint32_t> rencontres;
  // A line past the end is skipped, and a meeting the form's content does not accept stays out of
  // the selection too, so both hold the same meetings.
  for (const std::size_t i : lignes)
    if (i < Nombre() && c.ContenuFicheRencontre.Ajouter(Base, Ligne(i).Rencontre)) rencontres.push_back(Ligne(i).Rencontre);
  DefinirSelectionRencontres(Base, rencontres);
  // The meetings genre's selection is the list's, as the menu commands read it.
  if (Genre == GenreRencontres) Servir().RemplacerSelectionGenre(GenreRencontres, rencontres);
  PropagerSelectionRencontres(c.ContenuFicheRencontre, Servir());
}

// The reverse of SelectionChangee, for finding the selected lines again after a sort or a refill.
// Meetings that no longer have a row are left out. The positions are sorted because the content
// follows its own order: positions 5 and 2 come out as 2, 5.
std::vector<std::size_t> TModeleListeRencontres::LignesSelectionnees() const {
  std::vector<std::size_t> s;
  for (const std::uint32_t n : ContexteRencontres(Base).ContenuFicheRencontre.Rencontres())
    if (const std::int32_t p = ContexteRencontres(Base).LignesRencontres.Position(n); p >= 0)
      s.push_back(static_cast<std::size_t>(p));
  std::ranges::sort(s);
  return s;
}

// A message about the missing session replaces the whole title. The singular word is used for
// exactly one meeting; zero takes the plural.
std::string TModeleListeRencontres::Titre() const {
  const std::string message = MessageAucuneSessionRencontre(Base);
  if (!message.empty()) return message;
  return TSessionRencontre::GetLibelle(Base, SessionRencontreCourante(Base)) + " - " +
         std::to_string(Nombre()) + " " + TraduireOuCle(Nombre() == 1 ? "FicRubriqueRencontreRencontre"
                                                                        : "FicRubriqueRencontreRencontres");
}

// The level is clamped to 1 to 7 as for the column widths: level 4 gives 820 for teachers and 740
// for the other genres, and level 9 counts as 7.
int LargeurPageRencontres(std::uint8_t genre, int niveau) {
  static constexpr int professeurs[7] = {435, 555, 585, 820, 870, 900, 1190};
  static constexpr int autres[7] = {345, 475, 540, 740, 720, 800, 1140};
  const auto i = static_cast<std::size_t>(std::clamp(niveau, 1, 7) - 1);
  return genre == GenreProfesseursRencontre ? professeurs[i] : autres[i];
}

// In the students' genre the selection holds students while the page is about their guardians, so
// it is converted by the guardian option. The other genres already hold the people shown.
std::vector<std::uint32_t> PersonnesPageRencontres(TNetBase* base, std::uint8_t genre,
                                                   const std::vector<std::uint32_t>& selection, std::uint8_t option) {
  return genre == GenreElevesRencontre ? ResponsablesElevesSelonOption(base, selection, option) : selection;
}

// An empty result means that nothing prevents showing the page. The session is tested first, then
// whether anyone is left to show. For students, an empty selection and selected students without a
// matching guardian get different messages.
std::string MessagePageRencontres(TNetBase* base, std::uint8_t genre, const std::vector<std::uint32_t>& selection,
                                  std::uint8_t option) {
  if (AucuneSessionRencontreUtilisable(base)) return MessageAucuneSessionRencontre(base);
  if (!PersonnesPageRencontres(base, genre, selection, option).empty()) return {};
  if (genre == GenreElevesRencontre) {
    if (selection.empty()) return TraduireOuCle("FicAffOngletResponsableListeRencontreSansSelec3");
    return TexteElevesSansResponsable(base, SessionRencontreCourante(base), ContexteRencontres(base).ClasseRencontreCourante);
  }
  if (genre == GenreProfesseursRencontre) return TraduireOuCle("FicAffRencontreProfesseurSansSelecListe");
  return {};
}

TTitrePageRencontres TitrePageRencontres(TNetBase* base, std::uint8_t genre, const std::vector<std::uint32_t>& selection,
                                         std::uint8_t option) {
  TTitrePageRencontres t;
  if (genre == GenreProfesseursRencontre) {
    if (selection.size() == 1) return {NomProfesseurRencontre(base, selection.front(), 2), 1, {}};
    return {{}, static_cast<int>(selection.size()), TraduireOuCle("WinConstProfesseurs")};
  }
  // A name is built only for a single selected element; none or several give a count and a word.
  if (selection.size() != 1) return {{}, static_cast<int>(selection.size()), TraduireOuCle("WinConstResponsablesMin")};
  // One selected student can stand for two guardians: their names are then joined into one title,
  // and Nombre stays 1 because it counts the selection.
  const std::vector<std::uint32_t> gardes = PersonnesPageRencontres(base, genre, selection, option);
  for (const std::uint32_t g : gardes)
    t.Nom += (t.Nom.empty() ? "" : " " + TraduireOuCle("FicAffListeRencontreEtDe") + " ") + CiviliteNomResponsable(base, g);
  t.Nombre = 1;
  return t;
}

}  // namespace brevanor
