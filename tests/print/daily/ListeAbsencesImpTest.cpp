// The absences list print without its window: the options in their bag, the print's copy of
// the list (its expansion, its content lines), the columns each kind and right keeps, the
// dialog's rules, and the pages of both printables on recorded pages: the reasons printed only
// with the right to see them, the grid's display table left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "print/daily/FauxAbsencesImp.h"
#include "print/daily/ListeAbsencesImp.h"
#include "print/lists/OutilsListesImp.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

using TTypes = std::vector<std::int32_t>;

// Characters half as wide as the font is high, so that the hours' columns hold their texts.
class TMesureAbs : public IMesureTexte {
 public:
  // Half the height for each character, with the absolute value taken because a font height may be
  // negative, and at least 1 so that a tiny font still gives its text a width. A height of -20
  // makes "2h00" 4 x 10 = 40 wide.
  std::int32_t Largeur(const TPoliceImp& police, std::string_view texte) const override {
    return static_cast<std::int32_t>(platform::NombreCaracteres(texte)) * std::max(1, std::abs(police.Hauteur) / 2);
  }
  std::int32_t Hauteur(const TPoliceImp& police, std::string_view) const override { return std::abs(police.Hauteur); }
};

// Echanger works both ways: the same call writes the options into the bag under seEcrire and fills
// them from it under seLire, so both directions are tried on one bag.
TEST(OptionsListeAbsence, DefaultsAndTheFourKeysInTheBag) {
  TOptionsListeAbsence o;
  EXPECT_EQ(o.Details, (TDetailsListeAbsence{true, false, true, false}));
  // Each flag is the opposite of its default, so a flag that was not written or not read back
  // shows up as a difference.
  o.Details = {false, true, false, true};
  auto sac = CreerPossede<TProprietes>();
  o.Echanger(*sac, seEcrire);
  // The second argument is the opposite of the value expected, so a missing key, answered by that
  // fallback, cannot pass for a written one.
  EXPECT_FALSE(sac->LireBooleen("AvecDetails", true));
  EXPECT_TRUE(sac->LireBooleen("AvecTousDetails", false));
  EXPECT_FALSE(sac->LireBooleen("IdentiqueAffichage", true));
  EXPECT_TRUE(sac->LireBooleen("ContenuSeances", false));
  // Starts from the defaults, which differ from the written options on all four flags; equality
  // therefore needs the four keys to be read.
  TOptionsListeAbsence lu;
  lu.Echanger(*sac, seLire);
  EXPECT_EQ(lu.Details, o.Details);
  // A bag without them keeps the defaults.
  TOptionsListeAbsence vide;
  auto rien = CreerPossede<TProprietes>();
  vide.Echanger(*rien, seLire);
  EXPECT_EQ(vide.Details, TDetailsListeAbsence{});
}

// The expected lists are compared in order as well as in content: type 3 stands before type 2, so
// a change of the columns' left-to-right order fails here too.
TEST(ColonnesAbsences, EachKindAndRightKeepsItsColumns) {
  struct TCas {
    bool Classes, Fusion, Motifs;
    TTypes Attendus;
  };
  // Merging replaces types 4 and 5 by 6 for teachers and changes nothing for classes, where none
  // of the three is kept. Type 8 belongs to classes with the right, and type 9 appears only
  // without the right, in place of the columns that would reveal a reason.
  const TCas cas[] = {
      // Teachers: no class-absence column; administrative and accompanying apart or merged.
      {false, false, true, {0, 1, 3, 2, 4, 5, 7, 10, 11}},
      {false, true, true, {0, 1, 3, 2, 6, 7, 10, 11}},
      // Classes: neither the personal nor the administrative-and-accompanying hours.
      {true, false, true, {0, 1, 3, 2, 8, 10, 11}},
      {true, true, true, {0, 1, 3, 2, 8, 10, 11}},
      // Without the right: no reason, status nor hours by reason, the hours of all reasons.
      {false, false, false, {0, 1, 9, 10, 11}},
      {true, false, false, {0, 1, 9, 10, 11}},
  };
  // The three flags go into the failure message, so "011" points to the teachers' case with
  // merging and the right.
  for (const TCas& c : cas)
    EXPECT_EQ(TypesColonnesListeAbsences(c.Classes, c.Fusion, c.Motifs), c.Attendus)
        << c.Classes << c.Fusion << c.Motifs;
  // In the grid the two conditions remove columns independently: classes lose 1 and 6, a missing
  // right loses 1 and 2. With both, 0, 3, 4 and 5 are left.
  EXPECT_EQ(TypesColonnesGrilleAbsences(false, true), (TTypes{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(TypesColonnesGrilleAbsences(true, true), (TTypes{0, 2, 3, 4, 5}));
  EXPECT_EQ(TypesColonnesGrilleAbsences(false, false), (TTypes{0, 3, 4, 5, 6}));
  EXPECT_EQ(TypesColonnesGrilleAbsences(true, false), (TTypes{0, 3, 4, 5}));
}

TEST(TextesAbsences, HoursOutcomesAndContentLines) {
  EXPECT_EQ(TexteHeuresAbsence(0), "-");
  // 185 minutes are 3 x 60 + 5, the minutes being padded to two digits.
  EXPECT_EQ(TexteHeuresAbsence(185), "3h05");
  // Powers of two give every subset of the reasons its own sum, so a wrong bit cannot be hidden.
  // Mask 10 has bits 1 and 3 set and takes the second and fourth values; mask 31 takes all five.
  const THeuresParMotif h{1, 2, 4, 8, 16};
  EXPECT_EQ(MinutesDuMasque(h, 10), 2 + 8);
  EXPECT_EQ(MinutesDuMasque(h, 31), 31);

  TLigneAffichageAbsence l;
  l.Niveau = 0;
  l.Cours = {1, 2};
  EXPECT_EQ(TexteDonneLieuA(l), "");  // an absence without hours
  // The hours alone make the difference here: the row keeps its level 0 and its two courses, and
  // now gets the fixed mark instead of an empty text.
  l.Heures[1] = 60;
  EXPECT_EQ(TexteDonneLieuA(l), "+++");
  l.Niveau = 1;
  l.Cours = {1};
  // The results are given out of order on purpose. The text puts number 1 before number 3, writes
  // "Remplacé" once for its two results, and keeps M. A before M. B as they were given.
  l.Resultats = {{3, "Déplacé", "lundi"}, {1, "Remplacé", "M. A"}, {1, "Remplacé", "M. B"}};
  EXPECT_EQ(TexteDonneLieuA(l), "Remplacé (M. A, M. B), Déplacé (lundi)");

  // The fifth field is empty and disappears together with its separator, so no double dash is left
  // between MATH and 6A. The first field is followed by a colon, the others by dashes.
  TLigneDetailCours d{"Maths", "05/01/27 de 08h00 à 09h00", "1h00", "MATH", "", "6A", "S1"};
  EXPECT_EQ(TexteLigneContenu(d), "   Maths : 05/01/27 de 08h00 à 09h00 - 1h00 - MATH - 6A - S1");
}

// The third activation depends on both the details and the choice: it needs AvecDetails and the
// selection. Once AvecDetails is off, nothing remains active, whatever the other flags hold.
TEST(ReglesFicheListeAbsences, EnablingAndLeavingTheDisplaysExpansion) {
  TDetailsListeAbsence d;
  EXPECT_EQ(ActivationsListeAbsences(d, ChoixImpSelection), (TActivationsListeAbsences{true, true, true}));
  EXPECT_EQ(ActivationsListeAbsences(d, ChoixImpTout), (TActivationsListeAbsences{true, true, false}));
  d.AvecDetails = false;
  EXPECT_EQ(ActivationsListeAbsences(d, ChoixImpSelection), (TActivationsListeAbsences{}));

  TDetailsListeAbsence q;
  // The first call leaves the display's expansion by turning IdentiqueAffichage off and
  // AvecTousDetails on, and answers true because something changed. The second finds nothing left
  // to leave and answers false.
  EXPECT_TRUE(QuitterIdentiqueAbsences(q));
  EXPECT_FALSE(q.IdentiqueAffichage);
  EXPECT_TRUE(q.AvecTousDetails);
  EXPECT_FALSE(QuitterIdentiqueAbsences(q));

  const TDispositionListeAbsences profs = DispositionListeAbsences(GenreAbsencesProfesseurs, false);
  EXPECT_EQ(profs.Hauteur, 535);
  EXPECT_EQ(profs.Largeur, 553);
  EXPECT_EQ(profs.Titre, "Liste des absences des professeurs");
  // The second argument asks for the grid's layout. It hides the sessions option and, for
  // teachers, takes 20 off the list's height of 535; for classes the group is hidden too and its
  // height is subtracted.
  const TDispositionListeAbsences grilleProfs = DispositionListeAbsences(GenreAbsencesProfesseurs, true);
  EXPECT_FALSE(grilleProfs.SeancesVisible);
  EXPECT_EQ(grilleProfs.Hauteur, 515);
  const TDispositionListeAbsences grilleClasses = DispositionListeAbsences(GenreAbsencesClasses, true);
  EXPECT_FALSE(grilleClasses.GroupeVisible);
  EXPECT_EQ(grilleClasses.Hauteur, 555 - HauteurGroupeListeAbsences);
  EXPECT_EQ(DispositionListeAbsences(GenreAbsencesClasses, false).TitreFenetre, "Impression des absences des classes");

  // The predicate stands for the question "is this the current display?" asked with three names.
  // The first one accepts a single triple, the classes' list; the second accepts any grid, which
  // must not count as a list.
  const auto courant = [](const char* g, const char* o, const char* a) {
    return std::string(g) == "QUOTI" && std::string(o) == "CLA" && std::string(a) == "LISTE";
  };
  EXPECT_TRUE(EstAffichageListeAbsences(courant));
  EXPECT_FALSE(EstAffichageListeAbsences([](const char*, const char*, const char* a) {
    return std::string(a) == "GRILLE";
  }));
}

// Two teachers: B absent for courses 11 and 12, A for course 21; the display sorted by name.
class ListeAbsencesImp : public ::testing::Test {
 protected:
  // The order matters: the resources are defined before the rows are built, and the sort comes
  // last. Tests then index the five sorted rows directly: 0 is A, 1 its course, 2 is B, 3 and 4
  // its courses.
  void SetUp() override {
    Affichage.ParRessource[{0, 2}] = AbsenceEssai("B", 1, 1, {11, 12}, {0, 2});
    Affichage.ParRessource[{0, 1}] = AbsenceEssai("A", 2, 2, {21}, {0, 1});
    Affichage.ReglagesModele.PremiereDate = 46027;  // 05/01/2026
    Affichage.ReglagesModele.DerniereDate = 46031;
    Affichage.DefinirRessources({{0, 1}, {0, 2}});
    Affichage.ConstruireLignes();
    Affichage.Trier();  // A, course 21, B, courses 11 and 12
    Table.Ajouter(1, GenreImpProfesseur);
    Table.Ajouter(2, GenreImpProfesseur);
  }
  // Reads from row 1 until LireLigne refuses, so the loop ends only if the row after the last is
  // refused. Content lines are marked "> ", level 0 rows give the resource, the others their
  // dates.
  std::vector<std::string> Imprimees(const TInfosImpressionListeAbsences& infos) {
    std::vector<std::string> r;
    TLigneImpressionAbsence l;
    for (std::int32_t n = 1; infos.LireLigne(n, l); ++n)
      r.push_back(l.Contenu ? "> " + l.LigneContenu.Libelle : l.Ligne->Niveau == 0 ? l.Ligne->Ressource : l.Ligne->Dates);
    return r;
  }
  // A report on its panel printing the list (or the grid) of the kind.
  template <class I>
  I& Rapport(std::uint8_t genre) {
    // Builds a new panel and a new report at each call, so options set on an earlier one are lost:
    // a test that loops must set its options again after calling this. The display, the table and
    // the services are shared by all the calls.
    panneau = std::make_unique<TPanneauReglagesImpression>();
    rapport = CreerPossede<TRapportListeZOK>(Impression, TTextesEnTeteRapport{}, Services);
    essai::CorpsPageEntiere(rapport->Options());
    I* i = Creer<I>(*rapport, genre);
    // Notes each image name asked for and answers with the same image whatever the name, so a test
    // can tell which icons were wanted. The names pile up until the test clears them.
    i->Image = [this](std::string_view nom) -> const IImageImp* {
      Images.emplace_back(nom);
      return &Image;
    };
    // A value chosen to be found again among the painted backgrounds, where it reveals the dark
    // fill of the totals.
    i->Couleurs.Sombre = 0x404040;
    rapport->AssocierImprimanteListe(*panneau);
    Services.Imprimante->MesureEssai = &Mesure;
    Services.Imprimante->ZoneEssai = {4000, 2000};
    rapport->GetOptionsListe().AvecTitre = false;
    return *i;
  }
  // Gathers the free texts first and the others after, so the result's order is not the reading
  // order on the page: use it to look for texts or count them.
  std::vector<std::string> Textes(std::size_t page) const {
    std::vector<std::string> t;
    for (const auto& x : Services.Pages.at(page).Libres) t.push_back(x.Chaine);
    for (const auto& x : Services.Pages.at(page).Textes) t.push_back(x.Chaine);
    return t;
  }
  // Compares whole texts: "05/01" is not found in "05/01/27 cours 21".
  bool Contient(std::size_t page, const std::string& texte) const {
    const auto t = Textes(page);
    return std::find(t.begin(), t.end(), texte) != t.end();
  }

  TFausseListeAbsences Affichage;
  TTableRessourcesImp Table{16};
  TContexteImpression Impression;
  TServicesRapportLp Services;
  std::unique_ptr<TPanneauReglagesImpression> panneau;
  TPossede<TRapportListeZOK> rapport;
  TImageLp Image;
  std::vector<std::string> Images;
  TMesureAbs Mesure;
};

TEST_F(ListeAbsencesImp, TheDetailOptionsDecideWhichRowsPrint) {
  // The display shows B's courses (B's row is third in display order).
  Affichage.LignesModele[2].Deploye = true;
  struct TCas {
    TDetailsListeAbsence Options;
    std::vector<std::string> Attendues;
  };
  // The flags are, in order, AvecDetails, AvecTousDetails, IdentiqueAffichage and ContenuSeances.
  // The first closes everything when off, even with the second on. Following the display opens B
  // alone, as set above; details with neither way of choosing them open nothing.
  const TCas cas[] = {
      {{false, true, false, false}, {"A", "B"}},
      {{true, true, false, false}, {"A", "05/01/27 cours 21", "B", "05/01/27 cours 11", "05/01/27 cours 12"}},
      {{true, false, true, false}, {"A", "B", "05/01/27 cours 11", "05/01/27 cours 12"}},
      {{true, false, false, false}, {"A", "B"}},
  };
  for (const TCas& c : cas) {
    TInfosImpressionListeAbsences infos;
    infos.Remplir(Table, c.Options, Affichage);
    EXPECT_EQ(Imprimees(infos), c.Attendues);
    EXPECT_EQ(infos.NombreLignes(), static_cast<std::int32_t>(c.Attendues.size()));
  }
  // The display's rows are only read.
  EXPECT_EQ(Affichage.LignesModele.size(), 5u);
  EXPECT_TRUE(Affichage.LignesModele[2].Deploye);
  EXPECT_FALSE(Affichage.LignesModele[1].Deploye);
}

TEST_F(ListeAbsencesImp, OnlyTheTablesResourcesUnderTheDisplaysSettingsAndSort) {
  // The display is not sorted again after this change and still puts A first, so B coming before A
  // below can only come from the print's own copy.
  Affichage.ReglagesModele.Tri = 1;
  Affichage.ReglagesModele.FusionAdministratifAccompagnement = true;
  TTableRessourcesImp seul(16);
  seul.Ajouter(2, GenreImpProfesseur);
  seul.Ajouter(1, GenreImpProfesseur);
  TInfosImpressionListeAbsences infos;
  infos.Remplir(seul, {true, true, false, false}, Affichage);
  EXPECT_EQ(Imprimees(infos),
            (std::vector<std::string>{"B", "05/01/27 cours 11", "05/01/27 cours 12", "A", "05/01/27 cours 21"}));
  EXPECT_TRUE(infos.Modele()->Reglages().FusionAdministratifAccompagnement);
  TTableRessourcesImp un(16);
  un.Ajouter(1, GenreImpProfesseur);
  // Filling the same object again replaces its content: neither B's rows nor its hours remain from
  // the previous call, and the totals hold the 60 minutes of A's course.
  infos.Remplir(un, {true, true, false, false}, Affichage);
  EXPECT_EQ(Imprimees(infos), (std::vector<std::string>{"A", "05/01/27 cours 21"}));
  EXPECT_EQ(infos.Totaux().Heures[2], 60);
}

TEST_F(ListeAbsencesImp, ContentLinesFollowEachVisibleDetailRow) {
  // Course 11 has two content lines, course 21 one and course 12 none, which gives 2 resources + 3
  // courses + 3 contents = 8 rows. A course without content simply adds no line.
  Affichage.DetailsParCours[11] = {{"C11a"}, {"C11b"}};
  Affichage.DetailsParCours[21] = {{"C21"}};
  TInfosImpressionListeAbsences infos;
  infos.Remplir(Table, {true, true, false, true}, Affichage);
  EXPECT_EQ(*Affichage.FormatDetail, 3);
  EXPECT_EQ(Imprimees(infos), (std::vector<std::string>{"A", "05/01/27 cours 21", "> C21", "B", "05/01/27 cours 11",
                                                        "> C11a", "> C11b", "05/01/27 cours 12"}));
  EXPECT_EQ(infos.NombreLignes(), 8);
  TLigneImpressionAbsence l;
  // Rows are numbered from 1 to NombreLignes, and both neighbours of that range are refused.
  EXPECT_FALSE(infos.LireLigne(9, l));
  EXPECT_FALSE(infos.LireLigne(0, l));
}

TEST_F(ListeAbsencesImp, AResourceWithoutAbsencePrintsPeriodHeaderAndEmptyTotals) {
  auto& imprimable = Rapport<TImprimableListeAbsence>(GenreAbsencesProfesseurs);
  TTableRessourcesImp aucun(16);
  // Resource 9 has no absence in the display. The print must still succeed and give one page
  // rather than nothing.
  aucun.Ajouter(9, GenreImpProfesseur);
  ASSERT_TRUE(ImprimerListeAbsences(*rapport, imprimable, aucun, Affichage, false));
  ASSERT_EQ(Services.Pages.size(), 1u);
  EXPECT_TRUE(Contient(0, TextePeriodeListe(46027, 46031)));
  EXPECT_TRUE(Contient(0, TraduireOuCle("FicLsAbsAbsNom")));
  // The label and the empty total form a single text, which is why it is not among the lone dashes
  // counted below.
  EXPECT_TRUE(Contient(0, TraduireOuCle("FicLsAbsTotaux") + " -"));
  const auto t = Textes(0);
  // Totals under administrative, accompanying, personal and replaced hours.
  EXPECT_EQ(std::count(t.begin(), t.end(), "-"), 4);
}

TEST_F(ListeAbsencesImp, WithoutTheRightNoReasonTextColourNorStatusPrints) {
  // The same data is printed with and without the right, and most expectations are compared with
  // voir itself, so each line checks the presence in one pass and the absence in the other.
  for (bool voir : {true, false}) {
    for (std::uint8_t genre : {GenreAbsencesProfesseurs, GenreAbsencesClasses}) {
      SCOPED_TRACE(std::to_string(voir) + " " + std::to_string(genre));
      Images.clear();
      auto& liste = Rapport<TImprimableListeAbsence>(genre);
      liste.VoirMotifs = voir;
      ASSERT_TRUE(ImprimerListeAbsences(*rapport, liste, Table, Affichage, false));
      EXPECT_EQ(Contient(0, "Motif A"), voir);
      EXPECT_EQ(Contient(0, TraduireOuCle("FicLsAbsAbsMotif")), voir);
      // Goes the other way round: the column of the hours of all reasons takes the place of the
      // hours by reason when these may not be seen.
      EXPECT_EQ(Contient(0, TraduireOuCle("FicLsAbsAbsHeure")), !voir);
      const auto& fonds = Services.Pages.at(0).Fonds;
      EXPECT_EQ(std::any_of(fonds.begin(), fonds.end(), [](const auto& f) { return f.second == 0x0000FF; }), voir);
      EXPECT_EQ(std::count(Images.begin(), Images.end(), "AbsProfMotifPersonnel") > 0, voir);

      TFausseTableGrille grille;
      grille.Enregistrements = {{true, true, 2, "A", "Motif A", 0x0000FF, "05/01", 2, "1h00", "", "MATH"}};
      // The list has just asked for its own icons; without this the grid's count below would
      // include them.
      Images.clear();
      auto& g = Rapport<TImprimableListeAbsenceGrille>(genre);
      g.VoirMotifs = voir;
      ASSERT_TRUE(ImprimerGrilleAbsences(*rapport, g, Table, ChoixImpSelection, grille, false));
      EXPECT_EQ(Contient(0, "Motif A"), voir);
      EXPECT_EQ(Contient(0, TraduireOuCle("FicGrAbsAbsenStrMotif")), voir);
      const auto& fondsGrille = Services.Pages.at(0).Fonds;
      EXPECT_EQ(std::any_of(fondsGrille.begin(), fondsGrille.end(), [](const auto& f) { return f.second == 0x0000FF; }),
                voir);
      // Unlike the list, the grid asks for this icon for teachers only. It is also the one
      // combination for which TypesColonnesGrilleAbsences keeps type 1.
      EXPECT_EQ(std::count(Images.begin(), Images.end(), "AbsProfMotifPersonnel") > 0,
                voir && genre == GenreAbsencesProfesseurs);
    }
  }
}

TEST_F(ListeAbsencesImp, InBlackAndWhiteNoColourSquareAndBlackTotals) {
  for (bool noirEtBlanc : {false, true}) {
    auto& liste = Rapport<TImprimableListeAbsence>(GenreAbsencesProfesseurs);
    liste.OptionsAbsences().Details = {true, true, false, false};
    // Must follow Rapport, which has just replaced the panel, and precede the print. The cast to a
    // reference throws if the current target's options are not a printer's, so a wrong target
    // cannot go unnoticed.
    dynamic_cast<TOptionsCibleImprimante&>(*panneau->CibleCourante()->Options).NoirEtBlanc = noirEtBlanc;
    ASSERT_TRUE(ImprimerListeAbsences(*rapport, liste, Table, Affichage, false));
    const TPageLp& p = Services.Pages.at(0);
    const bool carre = std::any_of(p.Fonds.begin(), p.Fonds.end(), [](const auto& f) { return f.second == 0x0000FF; });
    const bool sombre = std::any_of(p.Fonds.begin(), p.Fonds.end(), [](const auto& f) { return f.second == 0x404040; });
    EXPECT_EQ(carre, !noirEtBlanc);
    EXPECT_EQ(sombre, !noirEtBlanc);
    // The totals' administrative hours (the last "2h00", B's row holding the first): white on
    // the dark colour, or black.
    const std::vector<TTexteLp>& textes = p.Libres.empty() ? p.Textes : p.Libres;
    // Searched from the end because the text appears twice: B's two courses make 2h00 in its row,
    // and A's hour falls under another heading, so the column's total is 2h00 as well.
    const auto total = std::find_if(textes.rbegin(), textes.rend(), [](const TTexteLp& t) { return t.Chaine == "2h00"; });
    ASSERT_NE(total, textes.rend());
    EXPECT_EQ(total->Couleur, noirEtBlanc ? clBlack : clWhite);
  }
}

TEST_F(ListeAbsencesImp, GridRowsFollowTheOptionsAndTheDisplaysTableStaysAsItWas) {
  TFausseTableGrille grille;
  const TEnregistrementGrilleAbsence tete{true, true, 1, "A", "Motif", clRed, "05/01", 2, "1h00", "M. R", "MATH"};
  // Both details start as copies of the shown head record, so they differ from it only by Tete,
  // their dates and, for the second, Affiche. The dates are what the pages are searched for.
  TEnregistrementGrilleAbsence detailAffiche = tete, detailCache = tete;
  detailAffiche.Tete = detailCache.Tete = false;
  detailAffiche.Dates = "affiche";
  detailCache.Dates = "cache";
  detailCache.Affiche = false;
  grille.Enregistrements = {tete, detailAffiche, detailCache};
  struct TCas {
    TDetailsListeAbsence Options;
    bool Affiche, Cache;
  };
  // The head prints in all four cases. Following the display keeps the shown detail only, asking
  // for all details adds the hidden one, and details with neither choice print none.
  const TCas cas[] = {{{false, true, true, false}, false, false},
                      {{true, false, true, false}, true, false},
                      {{true, true, false, false}, true, true},
                      {{true, false, false, false}, false, false}};
  for (const TCas& c : cas) {
    auto& g = Rapport<TImprimableListeAbsenceGrille>(GenreAbsencesProfesseurs);
    g.OptionsAbsences().Details = c.Options;
    ASSERT_TRUE(ImprimerGrilleAbsences(*rapport, g, Table, ChoixImpSelection, grille, false));
    EXPECT_TRUE(Contient(0, "05/01"));
    EXPECT_EQ(Contient(0, "affiche"), c.Affiche);
    EXPECT_EQ(Contient(0, "cache"), c.Cache);
  }
  // "All" fills the print's own table with the absences of the resources; the display's
  // records stay as they were.
  grille.ParRessource[{0, 2}] = {{true, true, 1, "B", "Motif", clRed, "07/01", 0, "", "", ""}};
  auto& g = Rapport<TImprimableListeAbsenceGrille>(GenreAbsencesProfesseurs);
  ASSERT_TRUE(ImprimerGrilleAbsences(*rapport, g, Table, ChoixImpTout, grille, false));
  EXPECT_TRUE(Contient(0, "07/01"));
  EXPECT_FALSE(Contient(0, "05/01"));
  // The hidden record is the one to watch: printing everything must neither drop it nor mark it as
  // shown in the display's table.
  ASSERT_EQ(grille.Enregistrements.size(), 3u);
  EXPECT_EQ(grille.Enregistrements[2].Dates, "cache");
  EXPECT_FALSE(grille.Enregistrements[2].Affiche);
}

}  // namespace
}  // namespace brevanor::test
