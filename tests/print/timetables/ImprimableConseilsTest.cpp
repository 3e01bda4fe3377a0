// The council plannings' printable: footer lines, title forms, documents per participant, fonts,
// drawn on recorded pages measured one unit a character.
#include "print/timetables/ImprimableConseils.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "OutilsBlocsEssai.h"
#include "print/framework/ImpressionBloc.h"
#include "model/reference/year/JoursFeries.h"
#include "print/timetables/OptionsEmploi.h"

namespace brevanor {
namespace {

// Stands in for the session in these tests: each test sets the title, the first date and the
// councils directly in the public fields. A day has 4 places, so a council's Place is day * 4 +
// step. Nobody takes part in any council unless a derived class overrides Participe, as
// SessionDurand does below.
class SessionVide : public ISessionConseilsImp {
 public:
  std::string Nom() const override { return Titre; }
  std::uint32_t Valeur() const override { return 3; }
  double PremiereDate() const override { return PremiereDateSession; }
  std::uint32_t PlacesParJour() const override { return 4; }
  double Horaire(std::uint32_t place, std::uint8_t position) const override {
    // The time is a fraction of a day: place 0 at position 0 gives 8/24, the "8:00" sought on the
    // printed planning. Place 0 at position 1 and place 1 at position 0 both give 9/24, so
    // consecutive places join without a gap.
    return (8.0 + place + position) / 24;
  }
  std::vector<TConseilImp> Conseils() const override { return Liste; }
  bool Participe(const TConseilImp&, const TParticipantListeConseil&) const override { return false; }
  std::string Titre = "T1";
  double PremiereDateSession = 0;
  std::vector<TConseilImp> Liste;
};

class ImprimableConseilsTest : public essai::TEcoleBlocsEssai {
 protected:
  // The base class comes first because the resources below are built on its base. Weeks 1 to 2
  // with 5 days a grid make two grids for each participant. The inner margins are zero so that a
  // block's width is the room its text gets, which the character counts in the tests rely on. The
  // block still has no page or rectangle here: each test that draws must call Initialiser on it.
  void SetUp() override {
    TEcoleBlocsEssai::SetUp();
    impression.Convertisseur = CreerPossede<TConvertisseurUnitesImp>(254, 254);
    rapport = CreerPossede<TRapport>(impression);
    imprimable = Creer<TImprimableConseils>(*rapport, CreerPossede<TRessourcesGrillesConseils>(base, false));
    o().Session = &session;
    o().Semaines = TypeDomaineHebdomadaire::Intervalle(1, 2);
    o().RenduGrille->JoursUtiles = {0, 1, 2, 3, 4};
    o().NombreJoursParGrille = 5;
    o().MargesInternes = TMarges(0, 0, 0, 0);
    page = essai::PageUnitaire(1000, 1000);
    bloc = CreerPossede<TBlocImpression>();
  }
  TOptionsImprimableConseils& o() { return imprimable->OptionsConseils(); }
  // The texts drawn, in order, with their top.
  std::vector<std::pair<std::string, std::int32_t>> Textes() const {
    std::vector<std::pair<std::string, std::int32_t>> t;
    for (const TOperationImp& op : page->Operations())
      if (op.Genre == TOperationImp::Texte) t.emplace_back(op.Chaine, op.Rect.Top);
    return t;
  }
  // Fills the options first, then makes one resource per participant, numbered by its index from 0
  // in o().Participants. The loop reads the options and not the parameter, which has been moved
  // from. Sources->Debuter comes last, once both the participants and the resources are in place.
  void Preparer(std::vector<TParticipantListeConseil> participants) {
    o().Participants = std::move(participants);
    TTableRessourcesImp t;
    for (std::size_t i = 0; i < o().Participants.size(); ++i) t.Ajouter(static_cast<std::uint32_t>(i), ConseilImp);
    imprimable->SourcesConseils().SetRessources(t);
    imprimable->Sources->Debuter(o());
  }

  TContexteImpression impression;
  TPossede<TRapport> rapport;
  TImprimableConseils* imprimable = nullptr;  // the report frees it
  SessionVide session;
  TPossede<TPageEnregistree> page;
  TPossede<TBlocImpression> bloc;
};

// Checks the count, the separate-footer flag and the drawing against the same options, since the
// space reserved under a grid has to match what is drawn there.
TEST_F(ImprimableConseilsTest, LegendeEtPiedSousLaGrille) {
  o().LegendeDate = "aa bb cc";
  struct Cas {
    bool date;
    std::string pied;
    std::int32_t largeur, lignes;
    bool separe;
  };
  // At width 5 the legend "aa bb cc" wraps to "aa bb" and "cc". The footer "x" still fits after
  // "cc", so 2 lines do; "xyz" would fill 2 + 3 = 5 with no gap left, so it takes a third line. At
  // width 20 the whole legend and "xyz" need 8 + 3 plus the gap and share one line. A footer
  // without legend counts as separate, an empty one does not.
  for (const Cas& k : {Cas{false, "", 5, 0, false}, Cas{false, "Pied", 5, 1, true}, Cas{true, "", 5, 2, false},
                       Cas{true, "x", 5, 2, false}, Cas{true, "xyz", 5, 3, true}, Cas{true, "x", 20, 1, false}}) {
    o().Rendu().DateClotureNotation.Actif = k.date;
    o().PiedGrilles = k.pied;
    bloc->Initialiser(page.get(), {0, 0, k.largeur, 600});
    TCoursDansGrilleEmploiConseil cours(base, TypeDomaineHebdomadaire{}, &session, {}, 0);
    std::int32_t colonnes = 0;
    EXPECT_EQ(imprimable->NombreLignesPied(*bloc, cours, colonnes), k.lignes) << k.pied << k.largeur;
    EXPECT_EQ(imprimable->LignesPied(*page, k.largeur).PiedSepare, k.separe) << k.pied << k.largeur;
  }
  // Drawn: the legend lines left, the footer after the last one on its line.
  o().Rendu().DateClotureNotation.Actif = true;
  o().PiedGrilles = "x";
  bloc->Initialiser(page.get(), {0, 0, 5, 600});
  TCoursDansGrilleEmploiConseil cours(base, TypeDomaineHebdomadaire{}, &session, {}, 0);
  // Kept to show that drawing the footer moves the block's used height on, so that what follows
  // would not land on it.
  const std::int32_t avant = bloc->HauteurUtilisee;
  imprimable->DessinerPied(*bloc, cours);
  const auto t = Textes();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].first, "aa bb");
  EXPECT_EQ(t[1].first, "cc");
  EXPECT_EQ(t[2].first, "x");
  // The footer is a text operation of its own and not appended to "cc": only the equal tops show
  // that both are on one line.
  EXPECT_EQ(t[2].second, t[1].second);
  EXPECT_GT(t[1].second, t[0].second);
  EXPECT_GT(bloc->HauteurUtilisee, avant);
}

// Draws the same title on a wide line, where it must come out whole, then on a narrow one, where
// it must be shortened without changing the height of the line.
TEST_F(ImprimableConseilsTest, TitreDansSaLigne) {
  Preparer({{"Durand", "Paul", "M.", "", 1, 5}});
  o().ContenuTitre = BitImp(impTitreDatesPeriode);
  o().RenduTitre.Alignement = TAlignementTitre::Gauche;
  // Level 0 is the form expected on the wide line. Only the period dates are asked for in
  // ContenuTitre, which is why the text goes on with an opening bracket.
  const std::string titre = imprimable->Sources->TitreGrille(o(), 0);
  ASSERT_TRUE(titre.starts_with("M. Durand Paul - Conseils de classe de la session T1 (")) << titre;
  bloc->Initialiser(page.get(), {0, 0, 1000, 600});
  imprimable->DessinerTitreGrille(*bloc);
  auto t = Textes();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].first, titre);
  const std::int32_t hauteur = bloc->HauteurUtilisee;
  EXPECT_GT(hauteur, std::abs(page->Operations().back().Police.Hauteur));
  // A line narrower than every form: the title is still drawn within it, on one line.
  page = essai::PageUnitaire(1000, 1000);
  // The block is initialised again because the page it was drawing on has just been replaced; the
  // new page also keeps the first title out of Textes(). The start of the title checked above is
  // already 54 characters long, so a width of 20 forces a shorter text.
  bloc->Initialiser(page.get(), {0, 0, 20, 600});
  imprimable->DessinerTitreGrille(*bloc);
  t = Textes();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_LE(static_cast<std::int32_t>(platform::NombreCaracteres(t[0].first)), 20);
  EXPECT_EQ(bloc->HauteurUtilisee, hauteur);
}

TEST_F(ImprimableConseilsTest, UnDocumentParParticipant) {
  // The second participant's fourth field has a space on each side: the expected name "MartinLéa
  // 3A" keeps the leading one as separator and loses the trailing one. The first has this field
  // empty, and his name ends after "Paul".
  Preparer({{"Durand", "Paul", "M.", "", 1, 5}, {"Martin", "Léa", "Mme", " 3A ", 0, 9}});
  ASSERT_EQ(imprimable->Sources->Debuter(o()), 4);  // two grids of five days each
  bool nouveau = false;
  const std::pair<std::string, bool> attendus[] = {
      {"DurandPaul", true}, {"DurandPaul", false}, {"MartinLéa 3A", true}, {"MartinLéa 3A", false}};
  // Grids are numbered from 1 and the expected pairs from 0. Grids 1 and 2 are Durand's two weeks,
  // 3 and 4 Martin's, so the new-document flag is raised on 1 and 3 only.
  for (std::uint32_t g = 1; g <= 4; ++g) {
    EXPECT_EQ(imprimable->NomDocumentGrille(g, nouveau), attendus[g - 1].first) << g;
    EXPECT_EQ(nouveau, attendus[g - 1].second) << g;
  }
  // Session mode: no document name.
  TImprimableConseils* session2 =
      Creer<TImprimableConseils>(*rapport, CreerPossede<TRessourcesGrillesConseils>(base, true));
  // The second printable has its own options and sources, so the session, weeks and days set on
  // the fixture's printable have to be given again before Debuter.
  session2->OptionsConseils().Session = &session;
  session2->OptionsConseils().Semaines = o().Semaines;
  session2->OptionsConseils().RenduGrille->JoursUtiles = {0, 1, 2, 3, 4};
  TTableRessourcesImp t;
  t.Ajouter(1, ConseilImp);
  session2->SourcesConseils().SetRessources(t);
  ASSERT_GT(session2->Sources->Debuter(session2->OptionsConseils()), 0);
  EXPECT_EQ(session2->NomDocumentGrille(1, nouveau), "");
  EXPECT_FALSE(nouveau);
}

// The slot font starts at 2 and 3, away from the course font's 6 and 11, so a missing copy would
// show. The times font is expected one size below the wanted one: 11 gives 10.
TEST_F(ImprimableConseilsTest, PoliceDesHorairesSurCelleDesCours) {
  o().Police.TailleMin = 6, o().Police.TailleSouhaitee = 11;
  o().PoliceTranches.TailleMin = 2, o().PoliceTranches.TailleSouhaitee = 3;
  imprimable->AppliquerPolices();
  EXPECT_EQ(o().PoliceTranches.TailleMin, 6);
  EXPECT_EQ(o().PoliceTranches.TailleSouhaitee, 11);
  EXPECT_EQ(o().PoliceHoraires.TailleSouhaitee, 10);
}

// A whole run onto recorded pages: the session's planning with its dated columns, the holiday
// mention, the council's texts and the session's times.
TEST_F(ImprimableConseilsTest, PlanningDeSessionImprime) {
  const TCalendrierConseils calendrier(base);
  const std::int32_t lundi = calendrier.DateJour(0, 1);
  session.PremiereDateSession = lundi;
  // Two days after Monday falls inside the printed week, on a day without council, so the holiday
  // mention has a free column. The holiday must exist before Preparer lays out the pages.
  const std::int32_t mercredi = calendrier.Ajouter(lundi, 2);
  ASSERT_TRUE(CreerJourFerie(base, mercredi, mercredi));
  TConseilImp c;
  c.Cours = 1, c.Place = 1 * 4 + 1, c.Duree = 2;  // Tuesday, steps 1 and 2
  c.Classes = {"3A", "3B"};
  // This colour serves as a marker: the loop over the page's operations looks for a fill with
  // exactly this value to prove that the council's cell was painted.
  c.Couleur = 0x00FF00;
  session.Liste.push_back(c);
  essai::RapportGrilleEssai essai;
  auto sources = CreerPossede<TRessourcesGrillesConseils>(base, true);
  TTableRessourcesImp t;
  t.Ajouter(1, ConseilImp);
  // Set before the move below, after which this pointer no longer holds the sources. The printable
  // keeps them, and is itself reached through a raw pointer valid only as long as the report in
  // essai.
  sources->SetRessources(t);
  auto* imp = Creer<TImprimableConseils>(*essai.Rapport, std::move(sources));
  TOptionsImprimableConseils& oc = imp->OptionsConseils();
  oc.Session = &session;
  oc.Semaines = TypeDomaineHebdomadaire::Intervalle(1, 1);
  oc.RenduGrille->JoursUtiles = {0, 1, 2, 3, 4};
  oc.RenduGrille->HeureDebut = 0, oc.RenduGrille->HeureFin = 3;
  oc.CouleurCours = 1;
  oc.NombreJoursParGrille = 5;
  essai.Rapport->Preparer();
  ASSERT_GE(essai.Rapport->NombrePages(), 1);
  std::vector<std::string> textes;
  bool fondConseil = false;
  for (const TOperationImp& op : essai.Rapport->GetPage(1)->Operations()) {
    if (op.Genre == TOperationImp::Texte) textes.push_back(op.Chaine);
    if (op.Genre == TOperationImp::Remplir && op.Couleur == 0x00FF00) fondConseil = true;
  }
  // Compares whole strings, so a text that was wrapped or shortened on the page is not found under
  // its full form. That is why the checks below accept either form of a day label, and the classes
  // either together or with "3A" on its own.
  const auto present = [&](const std::string& x) { return std::ranges::find(textes, x) != textes.end(); };
  EXPECT_TRUE(present("Planning des conseils de classe de la session T1"));
  for (std::int32_t j = 0; j < 5; ++j) {
    const std::int32_t d = calendrier.Ajouter(lundi, j);
    EXPECT_TRUE(present(imp->SourcesConseils().LibelleTranche(d, true, oc)) ||
                present(imp->SourcesConseils().LibelleTranche(d, false, oc)))
        << j;
  }
  EXPECT_TRUE(present("Jour férié"));
  EXPECT_TRUE(present("3A") || present("3A 3B"));
  EXPECT_TRUE(present("8:00"));
  EXPECT_TRUE(fondConseil);
}

// Participant mode: a participant without council gets an empty grid, dropped when asked; each
// participant's pages start his document.
TEST_F(ImprimableConseilsTest, GrilleVideDUnParticipantSansConseil) {
  const TCalendrierConseils calendrier(base);
  session.PremiereDateSession = calendrier.DateJour(0, 1);
  TConseilImp c;
  c.Cours = 1, c.Place = 1, c.Duree = 1;
  session.Liste.push_back(c);
  // Only Durand takes part, in any council of the list; Martin therefore has a grid without
  // council. The session object is declared outside the loop, so it outlives each report that
  // points to it.
  class SessionDurand : public SessionVide {
   public:
    bool Participe(const TConseilImp&, const TParticipantListeConseil& p) const override { return p.Nom == "Durand"; }
  };
  SessionDurand durand;
  durand.PremiereDateSession = session.PremiereDateSession, durand.Liste = session.Liste;
  for (const bool ignorer : {false, true}) {
    essai::RapportGrilleEssai essai;
    auto sources = CreerPossede<TRessourcesGrillesConseils>(base, false);
    TTableRessourcesImp t;
    // The numbers are indexes into oc.Participants: 0 is Martin, 1 is Durand.
    t.Ajouter(0, ConseilImp), t.Ajouter(1, ConseilImp);
    sources->SetRessources(t);
    auto* imp = Creer<TImprimableConseils>(*essai.Rapport, std::move(sources));
    TOptionsImprimableConseils& oc = imp->OptionsConseils();
    oc.Session = &durand;
    oc.Participants = {{"Martin", "Léa", "Mme", "", 0, 9}, {"Durand", "Paul", "M.", "", 1, 5}};
    oc.Semaines = TypeDomaineHebdomadaire::Intervalle(1, 1);
    oc.RenduGrille->JoursUtiles = {0, 1, 2, 3, 4};
    oc.RenduGrille->HeureDebut = 0, oc.RenduGrille->HeureFin = 3;
    oc.NombreJoursParGrille = 5;
    oc.IgnorerGrillesVides = ignorer;
    essai.Rapport->Preparer();
    // With empty grids kept, Martin has page 1 and Durand page 2; with them dropped, Durand moves
    // up to page 1. The last page is his in both cases, which lets the name check below serve both
    // runs.
    ASSERT_EQ(essai.Rapport->NombrePages(), ignorer ? 1 : 2) << ignorer;
    bool nouveau = false;
    EXPECT_EQ(imp->GetNomDocument(essai.Rapport->NombrePages(), nouveau), "DurandPaul");
    EXPECT_TRUE(nouveau);
  }
}

// Only the days with councils shown, over two weeks: 5 days a grid keep five days' room in each
// weekly grid, so a lone council day is a fifth of the width; 0 days a grid prints one grid whose
// two council days share the width.
TEST_F(ImprimableConseilsTest, JoursMaximisesSurLaGrille) {
  const TCalendrierConseils calendrier(base);
  session.PremiereDateSession = calendrier.DateJour(0, 1);
  TConseilImp mardi, jeudi;
  mardi.Cours = 1, mardi.Place = 1 * 4 + 1, mardi.Duree = 1;  // Tuesday of week 1
  // Days are counted in school days, five a week, without the weekend: day 5 is Monday of week 2
  // and day 8 its Thursday, so the place is 8 * 4 + 2 = 34.
  jeudi.Cours = 2, jeudi.Place = 8 * 4 + 2, jeudi.Duree = 1;  // Thursday of week 2
  session.Liste = {mardi, jeudi};
  struct Cas {
    std::int32_t parGrille, pages, colonnes, diviseur;
  };
  for (const Cas& cas : {Cas{5, 2, 1, 5}, Cas{0, 1, 2, 2}}) {
    essai::RapportGrilleEssai essai;
    auto sources = CreerPossede<TRessourcesGrillesConseils>(base, true);
    TTableRessourcesImp t;
    t.Ajouter(1, ConseilImp);
    sources->SetRessources(t);
    auto* imp = Creer<TImprimableConseils>(*essai.Rapport, std::move(sources));
    TOptionsImprimableConseils& oc = imp->OptionsConseils();
    oc.Session = &session;
    oc.Semaines = TypeDomaineHebdomadaire::Intervalle(1, 2);
    oc.RenduGrille->JoursUtiles = {0, 1, 2, 3, 4};
    oc.RenduGrille->HeureDebut = 0, oc.RenduGrille->HeureFin = 3;
    oc.RenduGrille->SeulementTranchesUtiles = oc.RenduGrille->SeulementHorairesUtiles = true;
    oc.NombreJoursParGrille = cas.parGrille;
    essai.Rapport->Preparer();
    ASSERT_EQ(essai.Rapport->NombrePages(), cas.pages) << cas.parGrille;
    const TColonnesImprimableGrille& c = imp->Colonnes;
    EXPECT_EQ(c.NbColonnes, cas.colonnes) << cas.parGrille;
    // Rules out a zero width, with which the equality below could hold without any column being
    // laid out.
    EXPECT_GT(c.LargeurTranche, 0);
    // The room left between the two side strips is divided by the days that have a place in the
    // grid, not by the columns shown: one column out of 5 places in the weekly case, 2 out of 2
    // when all is in one grid. The division is an integer one and drops the remainder.
    EXPECT_EQ(c.LargeurTranche, (c.LargeurDonnee - c.LargeurGauche - c.LargeurDroite) / cas.diviseur) << cas.parGrille;
    // The last page holds Thursday's column, and with 0 days a grid Tuesday's beside it.
    std::vector<std::string> textes;
    for (const TOperationImp& op : essai.Rapport->GetPage(cas.pages)->Operations())
      if (op.Genre == TOperationImp::Texte) textes.push_back(op.Chaine);
    const auto titre = [&](std::int32_t jour) {
      const std::int32_t d = calendrier.Ajouter(static_cast<std::int32_t>(session.PremiereDateSession), jour);
      for (const bool longue : {true, false})
        if (std::ranges::find(textes, imp->SourcesConseils().LibelleTranche(d, longue, oc)) != textes.end()) return true;
      return false;
    };
    EXPECT_TRUE(titre(8)) << cas.parGrille;
    EXPECT_EQ(titre(1), cas.parGrille == 0) << cas.parGrille;
  }
}

// The session's planning one grid a page and four (2 x 2): every grid's title and day headers lie
// inside the page, each title above its grid's headers and clear of them.
TEST_F(ImprimableConseilsTest, TitreEtJoursDansLaPageSansChevauchement) {
  const TCalendrierConseils calendrier(base);
  const std::int32_t lundi = calendrier.DateJour(0, 1);
  session.PremiereDateSession = lundi;
  for (const std::int32_t grilles : {1, 4}) {
    essai::RapportGrilleEssai essai;
    auto sources = CreerPossede<TRessourcesGrillesConseils>(base, true);
    TTableRessourcesImp t;
    t.Ajouter(1, ConseilImp);
    sources->SetRessources(t);
    auto* imp = Creer<TImprimableConseils>(*essai.Rapport, std::move(sources));
    TOptionsImprimableConseils& oc = imp->OptionsConseils();
    oc.Session = &session;
    // One week a grid, so the number of weeks equals the number of grids and the whole run must
    // fit on a single page in both cases.
    oc.Semaines = TypeDomaineHebdomadaire::Intervalle(1, grilles);
    oc.RenduGrille->JoursUtiles = {0, 1, 2, 3, 4};
    oc.RenduGrille->HeureDebut = 0, oc.RenduGrille->HeureFin = 3;
    oc.NombreJoursParGrille = 5;
    oc.NbGrillesMaxParPage = grilles;
    essai.Rapport->Preparer();
    ASSERT_EQ(essai.Rapport->NombrePages(), 1) << grilles;
    const TPageEnregistree& page = *essai.Rapport->GetPage(1);
    // Holds both the long and the short label of every day printed, because the layout chooses the
    // form by itself. The count of headers below still proves one label a day: 5 for one grid, 20
    // for four.
    std::set<std::string> jours;
    for (std::int32_t j = 0; j < 5 * grilles; ++j)
      for (const bool longue : {true, false})
        jours.insert(imp->SourcesConseils().LibelleTranche(calendrier.Ajouter(lundi, j), longue, oc));
    struct Texte {
      std::int32_t haut, bas;
    };
    std::vector<Texte> titres, entetes;
    // The title is drawn once to measure the grid, then again over the white fill: each place once.
    std::set<std::tuple<std::int32_t, std::int32_t, std::string>> vus;
    for (const TOperationImp& op : page.Operations()) {
      if (op.Genre != TOperationImp::Texte || !vus.emplace(op.Rect.Left, op.Rect.Top, op.Chaine).second) continue;
      // The height is taken as an absolute value since a font height can be negative, which would
      // put the bottom above the top.
      const Texte x{op.Rect.Top, op.Rect.Top + std::abs(op.Police.Hauteur)};
      if (op.Chaine.starts_with("Planning des conseils de classe de la session")) titres.push_back(x);
      else if (jours.contains(op.Chaine)) entetes.push_back(x);
    }
    ASSERT_EQ(titres.size(), static_cast<std::size_t>(grilles));
    ASSERT_EQ(entetes.size(), static_cast<std::size_t>(5 * grilles));
    for (const std::vector<Texte>* v : {&titres, &entetes})
      for (const Texte& x : *v) {
        EXPECT_GE(x.haut, 0) << grilles;
        EXPECT_LE(x.bas, page.Hauteur) << grilles;
      }
    // The nearest title at or above each header ends before the header starts.
    for (const Texte& e : entetes) {
      // In the 2 x 2 layout a header of the lower row has the titles of both rows above it;
      // keeping the greatest top picks its own row. Two titles side by side share their top, and
      // either will do.
      const Texte* titre = nullptr;
      for (const Texte& x : titres)
        if (x.haut <= e.haut && (titre == nullptr || x.haut > titre->haut)) titre = &x;
      ASSERT_NE(titre, nullptr) << grilles << " header at " << e.haut;
      EXPECT_LE(titre->bas, e.haut) << grilles;
    }
  }
}

}  // namespace
}  // namespace brevanor
