/*
 * Turns plain state (tab, feature switches, row kind, selected positions) into what the window
 * displays, through lookups and small rules that keep no state between calls. Column handling
 * rests on one constant table: ColonnesCoursDeRessource filters it, and the lookups for names,
 * header texts and hints read the same entries. Columns are told apart by their Nom string, so a
 * name changed in the table must also change in the functions that compare against it. Texts
 * travel as translation keys, and only AideEnTeteCoursDeRessource translates them. The
 * annual-totals condition decides both the columns and the number of header rows, and the two
 * tests must agree.
 */
#include "ui/displays/models/FenetreCoursDeRessource.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "model/courses/Cours.h"

namespace brevanor {

namespace {

using E = TEditionCoursDeRessource;

// The columns in their order; which show is decided by ColonnesCoursDeRessource.
constexpr TColonneCoursDeRessource fcdrColonnes[] = {
    {"ColRessourcePrincipale", 92, E::OuvrirFermer,
     {"FicAffCoursDeRessourceProfesseur", "FicAffCoursDeRessourceGroupe", "FicAffCoursDeRessourceClasse"},
     {"FicAffCoursDeRessourceHint1Prof", "FicAffCoursDeRessourceHint1Groupe", "FicAffCoursDeRessourceHint1Classe"}},
    {"ColMatiere", 92, E::OuvrirFermer, {"FicAffCoursDeRessourceMatiere", "FicAffCoursDeRessourceMatiere",
                                         "FicAffCoursDeRessourceMatiere"},
     {"FicAffCoursDeRessourceHint2", "FicAffCoursDeRessourceHint2", "FicAffCoursDeRessourceHint2"}},
    {"ColModalite", 47, E::Modalite, {"FicAffCoursDeRessourceMod", "FicAffCoursDeRessourceMod", "FicAffCoursDeRessourceMod"},
     {"FicAffCoursDeRessourceHint3", "FicAffCoursDeRessourceHint3", "FicAffCoursDeRessourceHint3"}},
    {"ColRessource", 92, E::OuvrirFermer,
     {"FicAffCoursDeRessourceClasse", "FicAffCoursDeRessourceProfesseur", "FicAffCoursDeRessourceProfesseur"},
     {"FicAffCoursDeRessourceHint4Professeur", "FicAffCoursDeRessourceHint4Groupe",
      "FicAffCoursDeRessourceHint4Classe"}},
    {"ColFrequence", 47, E::Frequence,
     {"FicAffCoursDeRessourceFrequence", "FicAffCoursDeRessourceFrequence", "FicAffCoursDeRessourceFrequence"},
     {"FicListeCoursHintFrequence", "FicListeCoursHintFrequence", "FicListeCoursHintFrequence"}},
    {"ColEtat", 47, E::OuvrirFermer, {"FicAffCoursDeRessourceEtat", "FicAffCoursDeRessourceEtat", "FicAffCoursDeRessourceEtat"},
     {"FicAffCoursDeRessourceHint5", "FicAffCoursDeRessourceHint5", "FicAffCoursDeRessourceHint5"}},
    {"ColDomaineRelation", 47, E::Aucune,
     {"FicAffCoursDeRessourceDomaine", "FicAffCoursDeRessourceDomaine", "FicAffCoursDeRessourceDomaine"},
     {"FicAffCoursDeRessourceH11Professeur", "FicAffCoursDeRessourceH11Groupe", "FicAffCoursDeRessourceH11Classe"}},
    {"ColDureeNette", 90, E::Duree, {"FicAffCoursDeRessourceDuree", "FicAffCoursDeRessourceDuree", "FicAffCoursDeRessourceDuree"},
     {"", "", ""}},
    {"ColAlternance", 47, E::Alternance, {"FicAffCoursDeRessourceAlt", "FicAffCoursDeRessourceAlt", "FicAffCoursDeRessourceAlt"},
     {"FicAffCoursDeRessourceHint7", "FicAffCoursDeRessourceHint7", "FicAffCoursDeRessourceHint7"}},
    {"ColDureeAlternee", 47, E::OuvrirFermer, {"FicAffCoursDeRessourceOcc", "FicAffCoursDeRessourceOcc", "FicAffCoursDeRessourceOcc"},
     {"", "", ""}},
    {"ColCumulDomaineDureeAlternee", 47, E::Aucune, {"", "", ""}, {"", "", ""}},
    {"ColPonderation", 42, E::Ponderation, {"WinColonPondLong", "WinColonPondLong", "WinColonPondLong"},
     {"FicAffCoursDeRessourceHint9", "FicAffCoursDeRessourceHint9", "FicAffCoursDeRessourceHint9"}},
    {"ColDureePonderee", 47, E::OuvrirFermer,
     {"FicAffCoursDeRessourceDPond", "FicAffCoursDeRessourceDPond", "FicAffCoursDeRessourceDPond"}, {"", "", ""}},
    {"ColCumulDureePonderee", 47, E::Aucune, {"", "", ""}, {"", "", ""}},
};

// Gives the slot to read in the three-entry EnTete and Aide arrays. A tab other than Professeurs
// and Groupes falls to slot 2, so the result is a valid index for whatever tab comes in.
int fcdrIndexOnglet(TOngletCoursDeRessource onglet) {
  switch (onglet) {
    case TOngletCoursDeRessource::Professeurs: return 0;
    case TOngletCoursDeRessource::Groupes: return 1;
    default: return 2;
  }
}

// Compares through std::string, so a match is by content and not by pointer; an empty list matches
// nothing.
bool fcdrEst(const std::string& nom, std::initializer_list<const char*> noms) {
  return std::any_of(noms.begin(), noms.end(), [&](const char* n) { return nom == n; });
}

}  // namespace

// Keeps the table's order, so reordering fcdrColonnes reorders the window. The pointers refer to
// static entries: they stay valid for the whole run and must not be freed. With the default
// options four of the fourteen columns drop out (ColModalite, ColDomaineRelation and the two
// cumulative ones), leaving ten; on the Groupes tab ColPonderation and ColDureePonderee go too,
// leaving eight.
std::vector<const TColonneCoursDeRessource*> ColonnesCoursDeRessource(const TOptionsFenetreCoursDeRessource& o) {
  const bool professeurs = o.Onglet == TOngletCoursDeRessource::Professeurs;
  // Same test as in LignesEnTeteCoursDeRessource: the cumulative columns have empty titles in the
  // table and can only be named on a two-row header.
  const bool cumuls = o.TotauxAnnuels && o.AuMoinsDeuxPeriodes;
  std::vector<const TColonneCoursDeRessource*> colonnes;
  for (const TColonneCoursDeRessource& c : fcdrColonnes) {
    const std::string nom = c.Nom;
    if (nom == "ColModalite" && !o.Modalites) continue;
    if (nom == "ColDomaineRelation" && !(o.AuMoinsDeuxPeriodes && o.AnneeEntiere)) continue;
    if (fcdrEst(nom, {"ColCumulDomaineDureeAlternee", "ColCumulDureePonderee"}) && !cumuls) continue;
    // ColCumulDureePonderee stands in this list and in the previous one, so it needs the annual
    // totals and the teachers tab together.
    if (fcdrEst(nom, {"ColPonderation", "ColDureePonderee", "ColCumulDureePonderee"}) && !professeurs) continue;
    colonnes.push_back(&c);
  }
  return colonnes;
}

// Searches the whole table and not the filtered list, so a column hidden by the current options is
// still found. An unknown name gives nullptr, which the caller has to test.
const TColonneCoursDeRessource* ColonneCoursDeRessource(const std::string& nom) {
  for (const TColonneCoursDeRessource& c : fcdrColonnes)
    if (nom == c.Nom) return &c;
  return nullptr;
}

// An empty key is a normal result: the two cumulative columns have no title here and take theirs
// from EnTeteDoubleCoursDeRessource.
std::string EnTeteColonneCoursDeRessource(const TColonneCoursDeRessource& c, TOngletCoursDeRessource onglet) {
  return c.EnTete[fcdrIndexOnglet(onglet)];
}

std::string AideColonneCoursDeRessource(const TColonneCoursDeRessource& c, TOngletCoursDeRessource onglet) {
  return c.Aide[fcdrIndexOnglet(onglet)];
}

int LignesEnTeteCoursDeRessource(const TOptionsFenetreCoursDeRessource& o) {
  return o.TotauxAnnuels && o.AuMoinsDeuxPeriodes ? 2 : 1;
}

// A wide cell can span its pair because the weekly and annual columns are neighbours in
// fcdrColonnes; a column inserted between them would split it. Both members return the same Haut,
// and only the weekly one, which comes first, sets Premier.
TEnTeteDoubleCoursDeRessource EnTeteDoubleCoursDeRessource(const std::string& colonne) {
  if (colonne == "ColDureeAlternee")
    return {true, "FicAffCoursDeRessourceOccupation", "FicAffCoursDeRessourceHebdo"};
  if (colonne == "ColCumulDomaineDureeAlternee") return {false, "FicAffCoursDeRessourceOccupation", "FicAffCoursDeRessourceAnnuel"};
  if (colonne == "ColDureePonderee") return {true, "FicAffCoursDeRessourceDureePond", "FicAffCoursDeRessourceHebdo"};
  if (colonne == "ColCumulDureePonderee") return {false, "FicAffCoursDeRessourceDureePond", "FicAffCoursDeRessourceAnnuel"};
  return {};
}

std::string AideEnTeteCoursDeRessource(const std::string& colonne, int ligne, const TCouvertureCoursDeRessource& c,
                                       const TTraductionCoursDeRessource& traduire) {
  // Without a translation function the key itself is returned, so the hint is still built.
  const auto tr = [&](std::string_view cle) { return traduire ? traduire(cle) : std::string(cle); };
  // Starts with a blank because it is appended straight to a translated hint. For an active period
  // named "S1" it ends in " (S1)"; for the whole year no name is added.
  const std::string couverture =
      " " + (c.AnneeEntiere ? tr("FicAffCoursDeRessourceAnneeComplete")
                            : tr("FicAffCoursDeRessourceLaPeriodeActive") + " (" + c.NomPeriodeActive + ")");
  if (c.DeuxLignes) {
    // The upper row holds the wide cells, which have no hint of their own. On a single-row header
    // ligne is not looked at.
    if (ligne != 1) return {};
    static constexpr std::pair<const char*, const char*> cles[] = {
        {"ColDureeAlternee", "FicAffCoursDeRessourceHintOccMoyenne"},
        {"ColCumulDomaineDureeAlternee", "FicAffCoursDeRessourceHintOccCumulee"},
        {"ColDureePonderee", "FicAffCoursDeRessourceHintOccMoyPonderee"},
        {"ColCumulDureePonderee", "FicAffCoursDeRessourceHintCumulOccPonderee"}};
    for (const auto& [nom, cle] : cles)
      if (colonne == nom) return tr(cle) + couverture;
    return {};
  }
  // With a single period there is nothing to distinguish, so the coverage text is left out and
  // other keys are used.
  if (!c.AuMoinsDeuxPeriodes) {
    if (colonne == "ColDureeAlternee") return tr("FicAffCoursDeRessourceHintOccMoy");
    if (colonne == "ColDureePonderee") return tr("FicAffCoursDeRessourceHint10");
    return {};
  }
  if (colonne == "ColDureeAlternee") return tr("FicAffCoursDeRessourceHintOccMoyenne") + couverture;
  if (colonne == "ColDureePonderee") return tr("FicAffCoursDeRessourceHintOccMoyPonderee") + couverture;
  return {};
}

int NombreBoutonsNiveauCoursDeRessource(TOngletCoursDeRessource onglet) {
  return onglet == TOngletCoursDeRessource::Classes ? 4 : 3;
}

// On the class tab button 1 gives level 0 and button 4 gives level 3; elsewhere the number is the
// level. Clamping is done on the int before the cast, so a button of 0 or less cannot wrap to a
// large unsigned level: 0 gives level 0 on the class tab and 1 on the others.
std::uint8_t NiveauDuBoutonCoursDeRessource(TOngletCoursDeRessource onglet, int bouton) {
  const int niveau = onglet == TOngletCoursDeRessource::Classes ? bouton - 1 : bouton;
  return static_cast<std::uint8_t>(std::clamp(niveau, onglet == TOngletCoursDeRessource::Classes ? 0 : 1, 3));
}

// Inverse of NiveauDuBoutonCoursDeRessource for the levels that function yields. It does not
// clamp, so the level must already suit the tab.
int BoutonDuNiveauCoursDeRessource(TOngletCoursDeRessource onglet, std::uint8_t niveau) {
  return onglet == TOngletCoursDeRessource::Classes ? niveau + 1 : niveau;
}

int GradeColonneCoursDeRessource(const std::string& colonne) {
  if (colonne == "ColRessourcePrincipale") return 2;
  if (fcdrEst(colonne, {"ColMatiere", "ColModalite", "ColRessource"})) return 3;
  return 4;
}

// The row kind is tested first, from class header down to service header, and the column matters
// only for service headers and course rows. A child course in ColFrequence comes out white with
// black italic text; in ColMatiere it has the plain background and the fourth colour, still in
// italics.
TStyleCoursDeRessource StyleCelluleCoursDeRessource(const TLigneCoursDeRessource& l, const std::string& colonne) {
  const int grade = GradeColonneCoursDeRessource(colonne);
  TStyleCoursDeRessource s;
  if (l.EstEnTeteClasse()) return {TFondCoursDeRessource::EnTeteClasse, TTexteCoursDeRessource::Blanc, true, false};
  if (l.EstEnTeteRessource()) return {TFondCoursDeRessource::EnTeteRessource, TTexteCoursDeRessource::Noir, true, false};
  if (l.EstEnTeteService()) {
    // The main-resource column stays plain on a service header, so the service band begins at the
    // next column.
    if (grade == 2) return {TFondCoursDeRessource::Uni, TTexteCoursDeRessource::QuatriemeCouleur, true, false};
    return {TFondCoursDeRessource::EnTeteService, TTexteCoursDeRessource::Noir, true, false};
  }
  s.Fond = fcdrEst(colonne, {"ColDureeNette", "ColAlternance", "ColPonderation", "ColFrequence"})
               ? TFondCoursDeRessource::Blanc
               : TFondCoursDeRessource::Uni;
  s.Texte = grade <= 3 ? TTexteCoursDeRessource::QuatriemeCouleur : TTexteCoursDeRessource::Noir;
  s.Italique = l.EstFils != 0;
  return s;
}

// Builds the three lists in one pass, in the order of positions. If two selected child courses 11
// and 12 both refer to course 5 and child courses are not shown, CoursFiche becomes {11, 12} and
// CoursListe {5}.
TSelectionCoursDeRessource SelectionCoursDeRessource(const TContenuCoursDeRessource& contenu,
                                                     const std::vector<std::uint32_t>& positions,
                                                     bool coursFilsAffiches) {
  TSelectionCoursDeRessource s;
  // Keeps the first occurrence and its order. The search is linear, so the cost grows with the
  // square of the number of distinct courses.
  const auto ajouter = [](std::vector<std::uint32_t>& v, std::uint32_t n) {
    if (std::find(v.begin(), v.end(), n) == v.end()) v.push_back(n);
  };
  for (const std::uint32_t p : positions) {
    const TLigneCoursDeRessource* l = contenu.LigneAffichee(p);
    // A position that no longer matches a shown row is skipped, and is not reported as a removed
    // header.
    if (l == nullptr) continue;
    if (!l->EstLigneCours()) {
      s.EnTetesRetires.push_back(p);
      continue;
    }
    ajouter(s.CoursFiche, l->Cours);
    // A child course is replaced by its reference when the course display does not show children,
    // since it could not be selected there.
    ajouter(s.CoursListe, l->EstFils != 0 && !coursFilsAffiches ? l->CoursReference : l->Cours);
  }
  return s;
}

bool SelectionAvecPatience(std::uint32_t lignesSelectionnees, std::uint32_t coursFiche) {
  // Both counts are widened to signed 64 bits first: an unsigned 32-bit subtraction would wrap
  // when coursFiche is the larger. The gap counts in both directions and must exceed the limit, so
  // 60 rows against 10 courses gives false and 61 gives true.
  const std::int64_t ecart = static_cast<std::int64_t>(lignesSelectionnees) - static_cast<std::int64_t>(coursFiche);
  return std::llabs(ecart) > static_cast<std::int64_t>(EcartSelectionAvecPatience);
}

const char* ImageEtatCoursDeRessource(std::uint8_t etat) {
  // The index is the state value, so the order here must match the one in
  // AideEtatCoursDeRessource. A state of 5 or more gives an empty name and does not read past the
  // array.
  static constexpr const char* images[] = {"EtatEnEchec", "VerrouRouge", "VerrouVert", "EtatPlace", "EtatNonPlace"};
  return etat < std::size(images) ? images[etat] : "";
}

const char* AideEtatCoursDeRessource(std::uint8_t etat) {
  static constexpr const char* aides[] = {"FicAffCoursDeRessourceHintEtatEnEchec", "FicAffCoursDeRessourceHintEtatImpose",
                                          "FicAffCoursDeRessourceHintEtatTjsPose", "FicAffCoursDeRessourceHintEtatPose",
                                          "FicAffCoursDeRessourceHintEtatAPoser"};
  return etat < std::size(aides) ? aides[etat] : "";
}

// The null test comes first, so the method can be called with no current row and answers false.
bool SuppressionPossibleCoursDeRessource(const TLigneCoursDeRessource* ligne) {
  return ligne != nullptr && ligne->EstLigneCours();
}

}  // namespace brevanor
