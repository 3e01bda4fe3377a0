// The class, group and room list prints on schools built by the product's orders, printed
// through a column list report onto recorded pages (one unit per character): parts under
// their class with their statistics as increments, the headcount columns by whether computed
// headcounts exist, the occupation rate's colour, the name cells' marks, indents and colours,
// the room depth over nested and damaged room groups, and the dialogs' refusals.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "print/lists/ListeClassesImp.h"
#include "print/lists/ListeElevesImp.h"
#include "print/lists/ListeGroupesImp.h"
#include "print/lists/ListeSallesImp.h"
#include "print/lists/OutilsListesImp.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor::test {
namespace {

// The same mode goes to OuvrirEcole with the column declarations and to the factories that read
// Colonnes.Catalogue(), so the columns are declared and looked up under one value.
constexpr std::uint8_t modeLcs = 4;

// The program's resource lists: the entries the test gives, by list kind, for every choice.
struct TSourcesLcs : ISourcesRessourcesImp {
  // Keyed by list kind alone: the second argument of Liste, the choice, is ignored, so three
  // choices on one kind give the same entries three times. A kind the test did not fill yields an
  // empty list, because operator[] inserts one.
  std::map<std::int32_t, std::vector<TEntreeRessourceImp>> Listes;
  std::vector<TEntreeRessourceImp> Liste(std::int32_t genre, std::uint8_t) override { return Listes[genre]; }
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
};

// The class display's statistics and rates by class (part 0) and part.
struct TServicesClassesLcs : IServicesListeClasses {
  // The key is {class, part}, with part 0 for the class itself. A pair the test did not set is
  // value-initialised by operator[], which is why a class without an entry prints "0" and not an
  // empty cell.
  std::map<std::pair<std::uint32_t, std::uint32_t>, TEvaluationClasse> Evaluations;
  std::map<std::uint32_t, std::int32_t> Taux;
  // Until a test puts a real calendar number here, the default is meant to match no class, so
  // statistics print normally.
  std::uint32_t CalendrierHorsPeriode = 0xFFFFFFFF;
  TEvaluationClasse Evaluation(std::uint32_t c, std::uint32_t p) override { return Evaluations[{c, p}]; }
  std::int32_t TauxOccupation(std::uint32_t c) override { return Taux[c]; }
  // The text spells out the two numbers it was asked for, so a cell shows whether the row passed
  // its own part or only its class.
  std::string TexteOccupation(std::uint32_t c, std::uint32_t p) override {
    return std::to_string(c) + "/" + std::to_string(p);
  }
  // Whole minutes by integer division: 3600 gives "60mn", 0 gives "0mn".
  std::string TexteDuree(std::int32_t s) override { return std::to_string(s / 60) + "mn"; }
  bool CalendrierDansPeriode(std::uint32_t c) override { return c != CalendrierHorsPeriode; }
};

// The tests follow one order: Ouvrir builds the school and declares the columns, PreparerRapport
// makes the report and its imprimable, Choisir sets the printed columns and widths, Imprimer runs,
// and Page and Colonne read what was recorded. Imprimer dereferences rapport and imprimable, so it
// cannot come before PreparerRapport.
class ListesClassesSallesImp : public EssaiListeImp {
 protected:
  // A template because the column tables handed in differ from list to list. It must run first:
  // Base, Ecole and Colonnes are used by everything after it.
  template <class C>
  void Ouvrir(const C& colonnes, std::uint8_t liste, essai::TDescriptionEcole d) {
    (void)OuvrirEcole("liste-classes-salles", d, modeLcs, liste, colonnes);
  }
  // The rows are passed as a function, not as a finished list, so that a second call builds them
  // again from the current state of the services and options. The request is left empty; a test
  // that needs a title complement calls ImprimerListeRessources itself.
  bool Imprimer(const std::function<std::vector<TLigneListeRessource>()>& lignes) {
    return ImprimerListeRessources(*rapport, *imprimable, {}, lignes);
  }
  // Throws when nothing was printed. Tests that print twice read page 0 again after the second run
  // and expect the new texts there, so they count on a run starting its pages afresh.
  const TPageLp& Page() const { return Services.Pages.at(0); }
  // The texts drawn in the column whose cell starts at x (clipped one "i" inside or further).
  static std::vector<TTexteLp> Colonne(const TPageLp& p, std::int32_t gauche, std::int32_t droite) {
    // Both bounds are strict. With cells of 100 units, the column 100 to 200 takes clips starting
    // at 101 up to 199, and a text starting exactly at 100 belongs to neither neighbour. Pass -1
    // as the left bound to accept a text starting at 0. Drawing order is kept, so index 0 is the
    // heading and index 1 the first row.
    std::vector<TTexteLp> r;
    for (const auto& t : p.Textes)
      if (t.Clip.Left > gauche && t.Clip.Left < droite) r.push_back(t);
    return r;
  }
  static std::vector<std::string> Chaines(const std::vector<TTexteLp>& t) {
    std::vector<std::string> r;
    for (const auto& x : t) r.push_back(x.Chaine);
    return r;
  }
  TSourcesLcs Sources;
};

// The tests index into this school directly: they need at least two classes, one part and one
// group from it.
essai::TDescriptionEcole ecoleLcs() {
  essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(0, 1, 1, 2, 4);
  d.Groupes = 2;
  return d;
}

}  // namespace

TEST_F(ListesClassesSallesImp, PartsPrintUnderTheirClassWithIncrementsAndEmptyClassColumns) {
  Ouvrir(ColonnesListeClasses, ListeImpClasses, ecoleLcs());
  TServicesClassesLcs s;
  const std::uint32_t c1 = Ecole.Classes[0], c2 = Ecole.Classes[1];
  const std::uint32_t p1 = Ecole.Parties[0];
  // Two weeks are given, yet the row is expected to show 7 and 60mn as they stand: these two
  // columns do not divide by the weeks.
  s.Evaluations[{c1, 0}] = TEvaluationClasse{.Semaines = 2, .Trous = 7, .TrousCumulSecondes = 3600};
  // The cumulated gaps are left at zero here on purpose: on a part's row a zero increment is
  // expected as an empty cell, while a class with zero shows "0mn".
  s.Evaluations[{c1, p1}] = TEvaluationClasse{.Semaines = 2, .Trous = 3};
  s.Taux[c1] = 250;
  s.Taux[c2] = 100;
  TOptionsListeClassesImp o;
  o.PartiesAffichees = true;
  o.PartitionCourante = TAccesPartiesDeClasse::GetPartition(Base, p1);
  PreparerRapport([&](TRapport& r) -> TImprimableListeRessources& {
    return CreerImprimableListeClasses(r, Organisateur, Colonnes.Catalogue(), modeLcs, o);
  }, "Classes");
  // Six columns of 100 units: column k covers 100k to 100(k + 1), which gives the bounds passed to
  // Colonne below. Changing a width or the order moves all the later ones.
  Choisir({{"ColClasseNom", 100}, {"ColClasseTrouGlobal", 100}, {"ColClasseTrouCumul", 100},
           {"ColClasseProfPrincipal", 100}, {"ColClasseTOP", 100}, {"ColClasseOcc", 100}});
  // Entry order is row order: after the heading at index 0 come c1 at 1, its part at 2 and c2 at
  // 3, the indices used in the checks below.
  const std::vector<TEntreeRessourceImp> entrees{{c1, GenreImpClasse}, {p1, GenreImpPartie}, {c2, GenreImpClasse}};
  ASSERT_TRUE(Imprimer([&] { return LignesListeClasses(Base, &s, o, entrees); }));
  const TPageLp& p = Page();
  const std::string partie = TAccesPartiesDeClasse::GetNomFormate(Base, p1, 0);
  const auto noms = Colonne(p, 0, 100);
  ASSERT_EQ(Chaines(noms), (std::vector<std::string>{"Long ColClasseNom", TAccesClasses::GetNom(Base, c1), partie,
                                                   TAccesClasses::GetNom(Base, c2)}));
  // The part's name after its partition mark: fuchsia for the selected partition, from
  // left + H to left + 3H/2; the name from left + 7H/4.
  const std::int32_t h = noms[2].Clip.Bottom - noms[2].Clip.Top;
  // The division comes first, so the indent is a multiple of 7 and not the exact 7H/4. With h = 16
  // the name starts at 28 + 1 = 29; with h = 15 it starts at 3 * 7 + 1 = 22.
  EXPECT_EQ(noms[2].Clip.Left, (h / 4) * 7 + 1);  // one "i" inside
  bool marque = false;
  // Searched among the filled rectangles by colour and both edges, since other cells fill
  // backgrounds too. With h = 16 the mark runs from 16 to 24, which leaves 4 units before the
  // name's indent at 28.
  for (const auto& [r, couleur] : p.Fonds)
    marque = marque || (couleur == static_cast<TColor>(0xFF00FF) && r.Left == h && r.Right == (h / 2) * 3);
  EXPECT_TRUE(marque);
  // Statistics: the class's count, the part's "+n"; the cumulated gaps as durations.
  EXPECT_EQ(Chaines(Colonne(p, 100, 200)), (std::vector<std::string>{"Long ColClasseTrouGlobal", "7", "+3", "0"}));
  EXPECT_EQ(Chaines(Colonne(p, 200, 300)), (std::vector<std::string>{"Long ColClasseTrouCumul", "60mn", "", "0mn"}));
  // A class-only column is empty on the part's row; the occupation is the part's own.
  EXPECT_EQ(Colonne(p, 300, 400).at(2).Chaine, "");
  EXPECT_EQ(Colonne(p, 500, 600).at(2).Chaine, std::to_string(c1) + "/" + std::to_string(p1));
  // The rate: 250 % in red, 100 % in black, none on the part's row.
  const auto taux = Colonne(p, 400, 500);
  // An empty cell is still recorded as a text, so the heading and three rows make four. Checking
  // the size first keeps the plain indexing below within bounds.
  ASSERT_EQ(taux.size(), 4u);
  EXPECT_EQ(taux[1].Chaine, "250%");
  EXPECT_EQ(taux[1].Couleur, clRed);
  EXPECT_EQ(taux[2].Chaine, "");
  EXPECT_EQ(taux[3].Chaine, "100%");
  EXPECT_EQ(taux[3].Couleur, clBlack);
  // A value as large as 2^32 - 1 is not written as a percentage but replaced by a fixed text.
  EXPECT_EQ(TexteTauxClasse(4294967295LL), "XXX");
}

TEST_F(ListesClassesSallesImp, APartLeftOutOfTeachingIsCrossedAndInBlackAndWhiteMarkedX) {
  Ouvrir(ColonnesListeClasses, ListeImpClasses, ecoleLcs());
  const std::uint32_t c1 = Ecole.Classes[0];
  TypePartieDeClasse m;
  // The whole record is zeroed, padding included, before InitialiserArticle sets its defaults, so
  // no indeterminate byte reaches the creation order. The cast to void* tells the compiler that
  // overwriting a class type bytewise is intended.
  std::memset(static_cast<void*>(&m), 0, sizeof m);
  TAccesPartiesDeClasse::InitialiserArticle(m);
  EcrireTexteCourt(&m.Nom, LongueurNomPartieDeClasse, "C1x");
  m.Classe = c1;
  // The new part joins the partition of an existing one, so the record refers to a partition
  // already in the base.
  m.Partition = TAccesPartiesDeClasse::GetPartition(Base, Ecole.Parties[0]);
  m.HorsEnseignement = 1;
  // The helper returns the new record's number; 0 means the order failed, and Ecole.Erreur then
  // holds the reason shown by the assertion.
  const std::uint32_t croisee =
      essai::detail::ecoleOrdresCreer(Base, "PARTIEDECLASSE", "TOrdreCreerPartieDeClasseSurModele", m, Ecole);
  ASSERT_NE(croisee, 0u) << Ecole.Erreur;
  TOptionsListeClassesImp o;
  o.PartiesAffichees = true;
  PreparerRapport([&](TRapport& r) -> TImprimableListeRessources& {
    return CreerImprimableListeClasses(r, Organisateur, Colonnes.Catalogue(), modeLcs, o);
  }, "Classes");
  Choisir({{"ColClasseNom", 100}, {"ColClasseHS", 40}});
  const std::vector<TEntreeRessourceImp> entrees{
      {c1, GenreImpClasse}, {Ecole.Parties[0], GenreImpPartie}, {croisee, GenreImpPartie}};
  // No display services are given: the name and the crossed mark come from the base alone.
  ASSERT_TRUE(Imprimer([&] { return LignesListeClasses(Base, nullptr, o, entrees); }));
  EXPECT_EQ(Images, (std::vector<std::string>{"CocheCroixRouge"}));  // the crossed part only
  essai::PasserEnNoirEtBlanc(*rapport, *Services.Imprimante);
  // Images accumulates over the runs. Without this clear, the cross drawn in the colour run would
  // still be there and the check for no image would fail.
  Images.clear();
  ASSERT_TRUE(Imprimer([&] { return LignesListeClasses(Base, nullptr, o, entrees); }));
  EXPECT_TRUE(Images.empty());
  std::vector<std::string> marques;
  // The rows that carry no mark record empty texts, so these are dropped to leave the heading and
  // the marks.
  for (const auto& t : Colonne(Page(), 100, 140))
    if (!t.Chaine.empty()) marques.push_back(t.Chaine);
  EXPECT_EQ(marques, (std::vector<std::string>{"Long ColClasseHS", "X"}));
}

TEST_F(ListesClassesSallesImp, HiddenPartsMakeTheNameBoldAndACalendarOutOfThePeriodEmptiesTheStatistics) {
  Ouvrir(ColonnesListeClasses, ListeImpClasses, ecoleLcs());
  TServicesClassesLcs s;
  const std::uint32_t c1 = Ecole.Classes[0];
  s.Evaluations[{c1, 0}] = TEvaluationClasse{.Semaines = 1, .Trous = 5};
  s.Taux[c1] = 120;
  TypeClasse c;
  // The record is read just for its calendar number, which the test later declares to be out of
  // the period.
  ASSERT_TRUE(TAccesClasses::LireArticle(Base, c1, c));
  // The options keep their defaults, so the parts stay hidden; that is what the bold name signals.
  TOptionsListeClassesImp o;
  PreparerRapport([&](TRapport& r) -> TImprimableListeRessources& {
    return CreerImprimableListeClasses(r, Organisateur, Colonnes.Catalogue(), modeLcs, o);
  }, "Classes");
  Choisir({{"ColClasseNom", 100}, {"ColClasseTrouGlobal", 100}, {"ColClasseTOP", 100}});
  const std::vector<TEntreeRessourceImp> entrees{{c1, GenreImpClasse}};
  ASSERT_TRUE(Imprimer([&] { return LignesListeClasses(Base, &s, o, entrees); }));
  const auto noms = Colonne(Page(), 0, 100);
  ASSERT_EQ(noms.size(), 2u);
  EXPECT_TRUE(noms[1].Gras);  // the class has parts the display hides
  EXPECT_EQ(Colonne(Page(), 100, 200).at(1).Chaine, "5");
  // Changing the service between two runs is enough, because the lambda holds its address and
  // rebuilds the rows. Evaluations and Taux still hold 5 and 120, so the empty cells can come only
  // from the calendar.
  s.CalendrierHorsPeriode = c.Calendrier;
  ASSERT_TRUE(Imprimer([&] { return LignesListeClasses(Base, &s, o, entrees); }));
  EXPECT_EQ(Colonne(Page(), 100, 200).at(1).Chaine, "");
  EXPECT_EQ(Colonne(Page(), 200, 300).at(1).Chaine, "");
}

TEST_F(ListesClassesSallesImp, TheHeadcountColumnsFollowWhetherComputedHeadcountsExist) {
  Ouvrir(ColonnesListeClasses, ListeImpClasses, ecoleLcs());
  struct TCas {
    bool Calcules;
    std::vector<std::string> Legendes;
  };
  // All three headcount columns are chosen in both cases, so what is missing from the page was
  // dropped by the list itself and not by the user's choice. Comparing whole vectors also fixes
  // the order of the headings.
  for (const TCas& cas : {TCas{true, {"Long ColClasseEffSaisi", "Long ColClasseEffCalcule"}},
                          TCas{false, {"Long ColClasseEff"}}}) {
    TOptionsListeClassesImp o;
    o.EffectifsCalcules = cas.Calcules;
    PreparerRapport([&](TRapport& r) -> TImprimableListeRessources& {
      return CreerImprimableListeClasses(r, Organisateur, Colonnes.Catalogue(), modeLcs, o);
    }, "Classes");
    // Chosen by the user, every one of them.
    Choisir({{"ColClasseEff", 100}, {"ColClasseEffSaisi", 100}, {"ColClasseEffCalcule", 100}});
    const std::vector<TEntreeRessourceImp> entrees{{Ecole.Classes[0], GenreImpClasse}};
    ASSERT_TRUE(Imprimer([&] { return LignesListeClasses(Base, nullptr, o, entrees); }));
    std::vector<std::string> legendes;
    for (const auto& t : Page().Textes)
      if (t.Chaine.starts_with("Long ")) legendes.push_back(t.Chaine);
    EXPECT_EQ(legendes, cas.Legendes) << cas.Calcules;
  }
  // Narrow headcount columns: the catalogue's short caption while it fits well, else the
  // list's own short word.
  TOptionsListeClassesImp calcules;
  calcules.EffectifsCalcules = true;
  PreparerRapport([&](TRapport& r) -> TImprimableListeRessources& {
    return CreerImprimableListeClasses(r, Organisateur, Colonnes.Catalogue(), modeLcs, calcules);
  }, "Classes");
  // One unit per character: "Long ColClasseEffSaisi" needs 22 units and cannot fit in 14, while
  // the short caption's 8 can. In 10 units the same 8 characters no longer leave enough room, and
  // the list's own word takes over.
  Choisir({{"ColClasseEffSaisi", 14}, {"ColClasseEffCalcule", 10}});
  const std::vector<TEntreeRessourceImp> une{{Ecole.Classes[0], GenreImpClasse}};
  ASSERT_TRUE(Imprimer([&] { return LignesListeClasses(Base, nullptr, calcules, une); }));
  EXPECT_EQ(Colonne(Page(), -1, 14).at(0).Chaine, "ColClass");
  EXPECT_EQ(Colonne(Page(), 14, 24).at(0).Chaine, TraduireOuCle("FicImpRessourceClasseListeEffectifEleve"));
  // The establishment prints with several establishments only.
  EXPECT_FALSE(ColonneClasseImprimee({}, "ColClasseEtablissement"));
  TOptionsListeClassesImp plusieurs;
  plusieurs.PlusieursEtablissements = true;
  EXPECT_TRUE(ColonneClasseImprimee(plusieurs, "ColClasseEtablissement"));
}

TEST_F(ListesClassesSallesImp, TheSchoolLifeSwitchAndTheStudentSettingDecideTheHeadcountColumns) {
  Ouvrir(ColonnesListeClasses, ListeImpClasses, ecoleLcs());
  struct TCas {
    bool Eleves, VieScolaire, Classes, Groupes;
  };
  // Classes need both the base's students and the switch; groups the switch alone.
  for (const TCas& cas : {TCas{false, false, false, false}, TCas{true, false, false, false},
                          TCas{false, true, false, true}, TCas{true, true, true, true}}) {
    // The setting lives in the base's context and not in etat, so it has to be written before
    // OptionsListeClassesProgramme reads it, and again for each case.
    ASSERT_TRUE(ReglageReussi(SetGestionEleves(*Base->Contexte(), Base->Infos(), cas.Eleves)));
    // The four values are, in order, the school life switch, the display of parts, the display of
    // components and the current partition. The checks at the end of the loop follow the last
    // three into the options.
    const TEtatProgrammeListesImp etat{cas.VieScolaire, true, false, 7};
    const TOptionsListeClassesImp classes = OptionsListeClassesProgramme(Base, etat, true, "Jeu");
    EXPECT_EQ(classes.EffectifsCalcules, cas.Classes) << cas.Eleves << cas.VieScolaire;
    EXPECT_EQ(ColonneClasseImprimee(classes, "ColClasseEffCalcule"), cas.Classes);
    // The plain headcount is the exact opposite of the computed one, so a class list never shows
    // both, nor neither.
    EXPECT_EQ(ColonneClasseImprimee(classes, "ColClasseEff"), !cas.Classes);
    // No base is passed, so the group list cannot depend on the student setting: the case {false,
    // true} gives computed columns to groups and not to classes.
    const TOptionsListeGroupesImp groupes = OptionsListeGroupesProgramme(etat);
    EXPECT_EQ(ColonneGroupeImprimee(groupes, "ColGroupeEffSaisi"), cas.Groupes) << cas.Eleves << cas.VieScolaire;
    EXPECT_EQ(ColonneGroupeImprimee(groupes, "ColGroupeEff"), !cas.Groupes);
    // The displays' choices and the partition go through as they are.
    EXPECT_TRUE(classes.PartiesAffichees);
    EXPECT_FALSE(groupes.ComposantesAffichees);
    EXPECT_EQ(classes.PartitionCourante, 7u);
    EXPECT_EQ(groupes.PartitionCourante, 7u);
    EXPECT_TRUE(classes.PlusieursEtablissements);
    EXPECT_EQ(classes.JeuFamilles, "Jeu");
  }
}

TEST_F(ListesClassesSallesImp, GroupRowsTheirComponentsAndTheSchoolLifeHeadcounts) {
  Ouvrir(ColonnesListeGroupes, ListeImpGroupes, ecoleLcs());
  // A group without component.
  TypeGroupe g;
  std::memset(static_cast<void*>(&g), 0, sizeof g);
  TAccesGroupes::InitialiserArticle(Base, g);
  EcrireTexteCourt(&g.Nom, 16, "VIDE");
  // Created after the school and linked to nothing, this group is the one whose name must come out
  // in red.
  const std::uint32_t vide = essai::detail::ecoleOrdresCreer(Base, "GROUPE", "TOrdreCreerGroupeSurModele", g, Ecole);
  ASSERT_NE(vide, 0u) << Ecole.Erreur;
  const std::uint32_t g1 = Ecole.Groupes[0];
  // The report is prepared anew in each pass, since the set of headcount columns depends on the
  // options handed to the factory.
  for (const bool vieScolaire : {false, true}) {
    TOptionsListeGroupesImp o;
    o.VieScolaire = vieScolaire;
    o.ComposantesAffichees = true;
    PreparerRapport([&](TRapport& r) -> TImprimableListeRessources& {
      return CreerImprimableListeGroupes(r, Organisateur, Colonnes.Catalogue(), modeLcs, o);
    }, "Groupes");
    Choisir({{"ColGroupeNom", 100}, {"ColGroupeEff", 50}, {"ColGroupeEffSaisi", 50}, {"ColGroupeEffCalcule", 50}});
    // A group is followed by its components. The rows are therefore the group, a class, a part and
    // then the empty group, at indices 1 to 4.
    const std::vector<TEntreeRessourceImp> entrees{
        {g1, GenreImpGroupe}, {Ecole.Classes[0], GenreImpClasse}, {Ecole.Parties[0], GenreImpPartie}, {vide, GenreImpGroupe}};
    ASSERT_TRUE(Imprimer([&] { return LignesListeGroupes(Base, nullptr, o, entrees); }));
    const auto noms = Colonne(Page(), 0, 100);
    ASSERT_EQ(Chaines(noms),
              (std::vector<std::string>{"Long ColGroupeNom", TAccesGroupes::GetNom(Base, g1),
                                        TAccesClasses::GetNom(Base, Ecole.Classes[0]),
                                        TAccesPartiesDeClasse::GetNomFormate(Base, Ecole.Parties[0], 0), "VIDE"}));
    const std::int32_t h = noms[1].Clip.Bottom - noms[1].Clip.Top;
    EXPECT_EQ(noms[1].Couleur, clBlack);
    EXPECT_LT(noms[1].Clip.Left, noms[2].Clip.Left);  // the class indented
    // The class component has no partition mark but starts at the same indent as the part, so the
    // component names line up.
    EXPECT_EQ(noms[2].Clip.Left, (h / 4) * 7 + 1);
    EXPECT_EQ(noms[3].Clip.Left, (h / 4) * 7 + 1);  // the part after its mark
    EXPECT_EQ(noms[4].Couleur, clRed);
    std::vector<std::string> legendes;
    for (const auto& t : Page().Textes)
      if (t.Chaine.starts_with("Long ColGroupeEff")) legendes.push_back(t.Chaine);
    EXPECT_EQ(legendes, vieScolaire ? (std::vector<std::string>{"Long ColGroupeEffSaisi", "Long ColGroupeEffCalcule"})
                                    : (std::vector<std::string>{"Long ColGroupeEff"}));
  }
}

TEST_F(ListesClassesSallesImp, RoomsOfNestedGroupsAreIndentedByTheirDepth) {
  essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(0, 1, 1, 1, 4);
  // Two groups of two rooms: Salles[0] and Salles[1] belong to the first group, Salles[2] and
  // Salles[3] to the second.
  d.GroupesDeSalles = 2;
  d.SallesParGroupe = 2;
  Ouvrir(ColonnesListeSalles, ListeImpSalles, d);
  // The second room group inside the first: its rooms are two groups deep.
  const std::uint32_t gs1 = Ecole.GroupesDeSalles[0], gs2 = Ecole.GroupesDeSalles[1];
  // A room group is numbered like a room, so it can stand as the member in NumeroSalle. That makes
  // nesting possible, and it is why ProfondeurSalle and GetNom accept a group's number.
  TypeRelationSalles r{};
  r.NumeroGroupe = gs1;
  r.NumeroSalle = gs2;
  r.Priorite = 9;
  ASSERT_NE(essai::detail::ecoleOrdresCreer(Base, "RELATIONSALLES", "TOrdreCreerRelationSallesSurModele", r, Ecole), 0u)
      << Ecole.Erreur;
  const std::uint32_t s1 = Ecole.Salles[0], s3 = Ecole.Salles[2], s4 = Ecole.Salles[3];
  // The depth counts the groups above: s1 is in gs1, so 1; s3 is in gs2, itself in gs1, so 2; gs1
  // is in none, so 0.
  EXPECT_EQ(ProfondeurSalle(Base, s1), 1);
  EXPECT_EQ(ProfondeurSalle(Base, gs2), 1);
  EXPECT_EQ(ProfondeurSalle(Base, s3), 2);
  EXPECT_EQ(ProfondeurSalle(Base, gs1), 0);
  PreparerRapport([&](TRapport& rap) -> TImprimableListeRessources& {
    // This contenu serves just to create the imprimable and ends with the lambda. The rows come
    // from the second one below, which reads the same Sources.
    TContenuListeSallesImp contenu(Base, Sources, nullptr);
    return contenu.CreerImprimable(rap, Organisateur, Colonnes.Catalogue(), modeLcs);
  }, "Salles");
  Choisir({{"ColSalleNom", 200}, {"ColSalleEff", 60}});
  // The flags describe the row's role and can be combined: gs2 is both a group and a member. They
  // decide bold and italic, while the indent follows the depth found in the base.
  Sources.Listes[ChoixListeImpSalles] = {{gs1, GenreImpSalle, SalleImpGroupe}, {s1, GenreImpSalle, SalleImpMembre},
                                         {gs2, GenreImpSalle, SalleImpGroupe | SalleImpMembre},
                                         {s3, GenreImpSalle, SalleImpMembre}, {999, GenreImpSalle, 0},
                                         {s4, GenreImpSalle, SalleImpMembre}};
  TContenuListeSallesImp contenu(Base, Sources, nullptr);
  ASSERT_TRUE(Imprimer([&] { return contenu.LignesListe(ChoixTous); }));
  const auto noms = Colonne(Page(), -1, 200);
  ASSERT_EQ(noms.size(), 6u);  // the room that does not exist is left out
  EXPECT_EQ(noms[1].Chaine, TAccesSalles::GetNom(Base, gs1));
  // Bold marks a group and italic a member of a group, so gs2 carries both and gs1 is bold alone.
  EXPECT_TRUE(noms[1].Gras);
  EXPECT_FALSE(noms[1].Italique);
  EXPECT_TRUE(noms[2].Italique && !noms[2].Gras);
  EXPECT_TRUE(noms[3].Italique && noms[3].Gras);  // a group inside a group
  const std::int32_t retrait = noms[2].Clip.Left - noms[1].Clip.Left;
  // One level is a twentieth of the column's width, here 10 units. Index 4 is s3, two levels deep,
  // so it starts 20 units after gs1.
  EXPECT_EQ(retrait, 200 / 20);
  EXPECT_EQ(noms[4].Clip.Left - noms[1].Clip.Left, 2 * retrait);
  // The counts of the choices are the sums of each choice's counts.
  EXPECT_EQ(contenu.Comptes(), (std::array<std::uint32_t, 3>{6, 6, 6}));
}

TEST(ListesSallesImp, TheRoomDepthStopsOnACycleAndAtSixteenLevels) {
  // A damaged base: two groups holding each other, a room in one of them.
  const std::map<std::uint32_t, std::uint32_t> cycle{{1, 10}, {10, 11}, {11, 10}};
  const auto dans = [](const std::map<std::uint32_t, std::uint32_t>& m) {
    // The lambda keeps a reference to the map, so the map must outlive it. A return of 0 means the
    // room is in no group, which ends the walk.
    return [&m](std::uint32_t s) {
      auto it = m.find(s);
      return it == m.end() ? 0u : it->second;
    };
  };
  EXPECT_EQ(ProfondeurSalle(1, dans(cycle)), 2);
  EXPECT_EQ(ProfondeurSalle(10, dans(cycle)), 1);
  // A chain longer than the deepest nesting counted.
  std::map<std::uint32_t, std::uint32_t> chaine;
  // Each room from 1 to 39 is in the next one, and 40 is in none. From 1 there would be 39 levels,
  // so the cap decides; from 39 there is just one, so the cap leaves short chains alone.
  for (std::uint32_t s = 1; s < 40; ++s) chaine[s] = s + 1;
  EXPECT_EQ(ProfondeurSalle(1, dans(chaine)), ProfondeurMaxSalles);
  EXPECT_EQ(ProfondeurSalle(39, dans(chaine)), 1);
}

TEST_F(ListesClassesSallesImp, TheDialogsAreRefusedOnlyWhenNothingWouldPrint) {
  Ouvrir(ColonnesListeSalles, ListeImpSalles, ecoleLcs());
  // An empty text means the dialog may open; anything else is the message to show.
  for (const TDeclarationListeRessource* d : {&DeclarationListeClasses, &DeclarationListeGroupes, &DeclarationListeSalles})
    EXPECT_EQ(TexteRefusListe(*d, Base), "") << d->ClasseDialogue;
  TContexteApplication vide{&essai::CreerBaseProduitEssai};
  // A second base with its own context and file, opened beside the fixture's. No school is built
  // in it, so it holds only what a new base contains.
  TNetBaseZoK* autre = essai::OuvrirBaseProduitEssai(vide, Dossier / "vide.ZOK");
  EXPECT_EQ(TexteRefusListe(DeclarationListeClasses, autre), TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  EXPECT_EQ(TexteRefusListe(DeclarationListeGroupes, autre), TraduireOuCle("WinImpressionAucuneDonneeNaEteSaisie"));
  // The room table's default record alone prints nothing.
  EXPECT_EQ(TexteRefusListe(DeclarationListeSalles, autre), TraduireOuCle("WinImpressionAucuneDonneeNaEteSaisie"));
}

TEST_F(ListesClassesSallesImp, AStudentOfNoClassIsInRedAndTheTitleNamesTheFilterForTheRunOnly) {
  Ouvrir(ColonnesListeEleves, ListeImpEleves, ecoleLcs());
  // EXPECT_TRUE is used because ASSERT cannot be used in a function returning a value. The new
  // number is read from the table's cursor, so nothing else may move that cursor between the
  // creation and the return.
  const auto creer = [&](const std::string& nom) {
    TypeEleve e = TEleve::Vierge(Base);
    EcrireTexteCourt(&e.Nom, 25, nom);
    EcrireTexteCourt(&e.Prenom, 25, "Zoé");
    EXPECT_TRUE(TEleve::CreerSurModele(Base, e));
    return TypeQo::ArticleCourant(TEleve::Table(Base)->Curseur());
  };
  const std::uint32_t dans = creer("DANS"), hors = creer("HORS");
  // Only the first student is assigned to a class; the second stays without one and must print in
  // red.
  ASSERT_TRUE(AffecterEleveARessource(Base, Ecole.Classes[0], dans, 2, false));
  TFiltreEleves filtre{FiltreElevesClasses, ChoixFiltrePremiereRessource};
  TContenuListeElevesImp contenu(Base, Sources, nullptr, filtre, "C1");
  PreparerRapport([&](TRapport& r) -> TImprimableListeRessources& {
    return contenu.CreerImprimable(r, Organisateur, Colonnes.Catalogue(), modeLcs);
  }, "Élèves");
  Choisir({{"ColEleveNom", 100}, {"ColElevePrenom", 100}, {"ColEleveClasse", 100}, {"ColEleveFamille", 100}});
  // 777 matches no student and must leave no row, so the name column holds the heading and two
  // names.
  Sources.Listes[ChoixListeImpEleves] = {{dans, GenreImpEleve}, {hors, GenreImpEleve}, {777, GenreImpEleve}};
  TDemandeListeRessource d;
  d.ComplementTitre = contenu.ComplementTitre();
  std::string titre;
  // Called directly and not through Imprimer, because the request has to carry the title
  // complement. The title is captured inside the row function, which runs while the complement is
  // in place; after the run the plain title must be back.
  ASSERT_TRUE(ImprimerListeRessources(*rapport, *imprimable, d, [&] {
    titre = rapport->GetOptionsListe().Titre;
    return contenu.LignesListe(ChoixTous);
  }));
  EXPECT_EQ(titre, "Élèves " + TraduireOuCle("FicImpRessourceEleveListeDeLaClasse") + " C1");
  EXPECT_EQ(rapport->GetOptionsListe().Titre, "Élèves");
  const auto noms = Colonne(Page(), 0, 100);
  ASSERT_EQ(Chaines(noms), (std::vector<std::string>{"Long ColEleveNom", "DANS", "HORS"}));
  EXPECT_EQ(noms[1].Couleur, clBlack);
  EXPECT_EQ(noms[2].Couleur, clRed);
  EXPECT_EQ(Colonne(Page(), 100, 200).at(2).Couleur, clRed);  // the whole row
  EXPECT_EQ(Colonne(Page(), 200, 300).at(1).Chaine, TAccesClasses::GetNom(Base, Ecole.Classes[0]));
  // The family caption names the set chosen, the default caption without one.
  EXPECT_EQ(Colonne(Page(), 300, 400).at(0).Chaine, TraduireOuCle("WinAffFamilleFamille"));
  // The filter's texts by genre and choice; nothing without a filter, but the space stays.
  struct TCas {
    // The second member is either one of the named choices or, as with 5 in the last case, a
    // particular resource, whose name is then added to the text.
    TFiltreEleves Filtre;
    std::string Attendu;
  } cas[] = {{{FiltreElevesAucun, ChoixFiltreAucun}, ""},
             {{FiltreElevesClasses, ChoixFiltreTous}, ""},
             {{FiltreElevesGroupes, ChoixFiltreAvec}, TraduireOuCle("FicImpRessourceEleveListeAffectesAGroupe")},
             {{FiltreElevesNiveaux, ChoixFiltreSans}, TraduireOuCle("FicImpRessourceEleveListeSansNiveau")},
             {{FiltreElevesNiveaux, 5}, TraduireOuCle("FicImpRessourceEleveListeDuNiveau") + " C1"}};
  for (const TCas& c : cas) EXPECT_EQ(TexteFiltreElevesImp(c.Filtre, "C1"), c.Attendu);
  TContenuListeElevesImp sansFiltre(Base, Sources, nullptr, {}, "");
  // The optional holds an empty string and is not nullopt: a complement is present even without a
  // filter, and it is merely empty.
  EXPECT_EQ(sansFiltre.ComplementTitre(), std::optional<std::string>(""));
  // The dialog opens on a base with students only.
  EXPECT_EQ(TexteRefusListe(DeclarationListeEleves, Base), "");
  TContexteApplication vide{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* autre = essai::OuvrirBaseProduitEssai(vide, Dossier / "vide.ZOK");
  EXPECT_EQ(TexteRefusListe(DeclarationListeEleves, autre), TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
}

}  // namespace brevanor::test
