// The council plannings on a school built through the orders, the session faked.
#include "print/timetables/GrillesConseils.h"

#include <gtest/gtest.h>

#include "OutilsBlocsEssai.h"
#include "platform/Dates.h"
#include "print/timetables/OptionsEmploi.h"

namespace brevanor {
namespace {

using essai::TEcoleBlocsEssai;

// A session with fixed hours and four steps a day, whose first date and council list are public so
// that each test can fill them.
class SessionEssai : public ISessionConseilsImp {
 public:
  std::string Nom() const override { return "Trimestre 1"; }
  std::uint32_t Valeur() const override { return 7; }
  double PremiereDate() const override { return Premiere; }
  std::uint32_t PlacesParJour() const override { return 4; }
  // Hours are fractions of a day: 8:00 is 8/24. Position 0 gives the start, any other the end one
  // hour later. Steps 1 and 2 both start at 9:00, which the label test relies on, and a step past
  // the fourth answers 0 without reading the array.
  double Horaire(std::uint32_t place, std::uint8_t position) const override {
    if (place >= 4) return 0;
    const double debuts[] = {8.0 / 24, 9.0 / 24, 9.0 / 24, 17.0 / 24};
    return position == 0 ? debuts[place] : debuts[place] + 1.0 / 24;
  }
  std::vector<TConseilImp> Conseils() const override { return Liste; }
  // The president's name alone decides, so a council without a president is nobody's unless a
  // participant's name is empty.
  bool Participe(const TConseilImp& c, const TParticipantListeConseil& p) const override {
    return c.NomPresident == p.Nom;
  }
  double Premiere = 0;
  std::vector<TConseilImp> Liste;
};

class GrillesConseilsTest : public TEcoleBlocsEssai {
 protected:
  void SetUp() override {
    TEcoleBlocsEssai::SetUp();
    // The calendar needs the base, which exists only once the parent's SetUp has run; hence the
    // optional.
    calendrier.emplace(base);
    o.Session = &session;
    o.Semaines = TypeDomaineHebdomadaire::Intervalle(1, 2);
    // Five working days over two weeks give the ten days that the grid counts below rest on.
    o.RenduGrille->JoursUtiles = {0, 1, 2, 3, 4};
    o.RenduGrille->HeureDebut = 0, o.RenduGrille->HeureFin = 3;
    session.Premiere = calendrier->DateJour(0, 1);
  }
  // Days count from 0 over working days, so day 6 is the second day of the second week and its
  // first step is place 6 * 4 + 0 = 24. The factor 4 must equal PlacesParJour. The number comes
  // from the list's size, so a council has to be added before the next is built if their numbers
  // are to differ.
  TConseilImp Conseil(std::uint32_t jour, std::uint32_t pas, std::uint32_t duree = 1) {
    TConseilImp c;
    c.Cours = 100 + static_cast<std::uint32_t>(session.Liste.size());
    c.Place = jour * 4 + pas, c.Duree = duree;
    c.Couleur = 0x0000FF;
    return c;
  }
  // The sources are rebuilt on each call, so changed options count from the start, and the number
  // of grids is returned. Resources are numbered from 0, the position of a participant in the
  // options' list.
  std::int32_t Preparer(bool modeSession, std::int32_t ressources = 1) {
    sources = CreerPossede<TRessourcesGrillesConseils>(base, modeSession);
    TTableRessourcesImp t;
    for (std::int32_t i = 0; i < ressources; ++i) t.Ajouter(static_cast<std::uint32_t>(i), ConseilImp);
    sources->SetRessources(t);
    return sources->Debuter(o);
  }
  // The blocks of the current grid: (date, first step, length).
  std::vector<std::tuple<std::int32_t, std::uint32_t, std::uint32_t>> Blocs() {
    // Councils are collected afresh for the current grid on each call, so a test may change the
    // list or the filter and call again without Preparer.
    auto c = sources->CreerCours(o);
    c->Remplir(o, false);
    std::vector<std::tuple<std::int32_t, std::uint32_t, std::uint32_t>> b;
    c->Rembobiner();
    while (c->Suivant()) b.emplace_back(c->Courant().Tranche, c->Courant().Debut, c->Courant().Duree);
    return b;
  }

  std::optional<TCalendrierConseils> calendrier;
  SessionEssai session;
  TOptionsImprimableConseils o;
  TPossede<TRessourcesGrillesConseils> sources;
};

TEST_F(GrillesConseilsTest, GrillesDeJoursOuvresEtendues) {
  // All the expected counts below assume ten working days, so the test stops here if the calendar
  // gives another number.
  ASSERT_EQ(calendrier->OuvresEntre(calendrier->DateJour(0, 1), calendrier->DateJour(4, 2)), 10);
  struct Cas {
    // Ten days at four a grid need three grids, and the last is filled up to four columns. Five a
    // grid fall exactly into two. With -3 taken as 1, there are ten grids of one column.
    std::int32_t parGrille, grilles, colonnes;
  };
  // 0 days per grid: one grid over the whole range, not extended; below 0 counts as 1.
  for (const Cas& cas : {Cas{10, 1, 10}, Cas{4, 3, 4}, Cas{5, 2, 5}, Cas{0, 1, 10}, Cas{-3, 10, 1}}) {
    o.NombreJoursParGrille = cas.parGrille;
    ASSERT_EQ(Preparer(true), cas.grilles) << cas.parGrille;
    for (std::int32_t g = 1; g <= cas.grilles; ++g) {
      const TypeJoursConseil& j = sources->JoursDeGrille(static_cast<std::uint32_t>(g));
      EXPECT_EQ(static_cast<std::int32_t>(j.size()), cas.colonnes) << cas.parGrille;
      for (std::int32_t d : j) EXPECT_TRUE(calendrier->EstOuvre(d));
      // In session mode a grid's period carries the session's value, 7 in the fake session.
      EXPECT_EQ(sources->Grille(static_cast<std::uint32_t>(g)).Periode, 7u);
      EXPECT_EQ(sources->Grille(static_cast<std::uint32_t>(g)).Genre, ConseilImp);
    }
  }
  // Four a grid: the third grid's last two columns lie past the session's weeks and have no title.
  o.NombreJoursParGrille = 4;
  Preparer(true);
  // Grids are numbered from 1. The reference points into the current sources, so it must not be
  // used after the next Preparer, which replaces them.
  const TypeJoursConseil& troisieme = sources->JoursDeGrille(3);
  EXPECT_EQ(troisieme.front(), calendrier->Ajouter(calendrier->DateJour(0, 1), 8));
  // The third grid starts at day 8, counted from 0. Its second column is day 9, the last of the
  // ten; the next two are days 10 and 11.
  EXPECT_FALSE(sources->LibelleTranche(troisieme[1], false, o).empty());
  EXPECT_TRUE(sources->LibelleTranche(troisieme[2], false, o).empty());
  EXPECT_TRUE(sources->LibelleTranche(troisieme[3], true, o).empty());
  const platform::TDateJMA d = platform::DecoderDate(troisieme[0]);
  // The long label ends with the day and month in two digits each, after a blank. Only that end is
  // checked.
  const std::string titre = sources->LibelleTranche(troisieme[0], true, o);
  char jm[8];
  std::snprintf(jm, sizeof jm, "%02d %02d", d.Jour, d.Mois);
  EXPECT_TRUE(titre.ends_with(std::string(" ") + jm)) << titre;
  // Participant mode: one run of grids per participant, the period value 0.
  EXPECT_EQ(Preparer(false, 2), 6);
  // Two participants with three grids each make six, so grid 4 is the first of the second
  // participant, whose number is 1.
  EXPECT_EQ(sources->Grille(4).Ressource, 1u);
  EXPECT_EQ(sources->Grille(4).Periode, 0u);
}

TEST_F(GrillesConseilsTest, ConseilsPlacesDansLesJoursEtLesHoraires) {
  o.NombreJoursParGrille = 10;
  session.Liste.push_back(Conseil(0, 1, 2));    // day 1, steps 1-2
  session.Liste.push_back(Conseil(6, 0, 3));    // second week's Tuesday, shortened from step 1
  session.Liste.push_back(Conseil(12, 0, 1));   // beyond the weeks printed
  // This council and the next fit the printed days but must give no block: one has Etat at 0, the
  // other Etat2 at 1.
  TConseilImp nonPlace = Conseil(2, 0);
  nonPlace.Etat = 0;
  session.Liste.push_back(nonPlace);
  TConseilImp deplace = Conseil(3, 0);
  deplace.Etat2 = 1;
  session.Liste.push_back(deplace);
  session.Liste.push_back(Conseil(4, 3, 1));    // ends after HeureFin 2: left out
  // The range shrinks to steps 1 and 2, which is what cuts or drops the councils added above.
  o.RenduGrille->HeureDebut = 1, o.RenduGrille->HeureFin = 2;
  ASSERT_EQ(Preparer(true), 1);
  const std::int32_t premier = calendrier->DateJour(0, 1);
  using B = std::tuple<std::int32_t, std::uint32_t, std::uint32_t>;
  // The second council covers steps 0 to 2 and loses step 0, so its block starts at 1 with length
  // 2. The first already fits and stays whole.
  EXPECT_EQ(Blocs(), (std::vector<B>{B{premier, 1, 2}, B{calendrier->Ajouter(premier, 6), 1, 2}}));
  // Only the councils of the grid's weeks: one held on weeks 1 to 3 is left out, the others stay.
  session.Liste[0].Semaines = TypeDomaineHebdomadaire::Intervalle(1, 3);
  session.Liste[1].Semaines = TypeDomaineHebdomadaire::Intervalle(1, 2);
  o.FiltreCours = BitImp(impQueCoursDuDomaine);
  EXPECT_EQ(Blocs(), (std::vector<B>{B{calendrier->Ajouter(premier, 6), 1, 2}}));
  // With the filter off the weeks no longer matter, and the council of weeks 1 to 3 is back for
  // the next check.
  o.FiltreCours = 0;
  // Halves: a council of one fortnight takes its half on a grid of several weeks.
  session.Liste[0].Alternance = 0, session.Liste[1].Alternance = 1;
  {
    auto c = sources->CreerCours(o);
    c->Remplir(o, false);
    c->Rembobiner();
    std::vector<std::int32_t> moities;
    while (c->Suivant()) moities.push_back(c->Courant().Moitie);
    // Alternance 0 takes half 1 and Alternance 1 takes half 2.
    EXPECT_EQ(moities, (std::vector<std::int32_t>{1, 2}));
  }
  session.Liste[0].Alternance = session.Liste[1].Alternance = 2;
  // A start after the first shown day: the councils of the session's first days fall before the grid.
  o.NombreJoursParGrille = 5;
  ASSERT_EQ(Preparer(true), 2);
  // Preparer leaves the first grid current. Moving on reaches days 5 to 9, where only the council
  // of day 6 falls.
  sources->Suivante();
  EXPECT_EQ(Blocs(), (std::vector<B>{B{calendrier->Ajouter(premier, 6), 1, 2}}));
  // Asked only whether the grid has a council: one block.
  sources->AllerA(1);
  auto c = sources->CreerCours(o);
  c->Remplir(o, true);
  c->Rembobiner();
  std::int32_t n = 0;
  while (c->Suivant()) ++n;
  EXPECT_EQ(n, 1);
  EXPECT_FALSE(TSourcesGrilles::GrilleVide(*sources, o));
}

TEST_F(GrillesConseilsTest, ParticipantSesConseilsEtDocuments) {
  TConseilImp a = Conseil(0, 0);
  a.NomPresident = "Durand";
  session.Liste.push_back(a);
  session.Liste.push_back(Conseil(1, 0));
  // The first participant presides over one council and the second over none, which gives one
  // filled grid and one empty grid.
  o.Participants = {{"Durand", "Paul", "M.", "", 1, 5}, {"Martin", "Léa", "Mme", "3A", 0, 9}};
  ASSERT_EQ(Preparer(false, 2), 2);
  EXPECT_EQ(Blocs().size(), 1u);
  EXPECT_EQ(sources->TitreGrille(o, 0), "M. Durand Paul - Conseils de classe de la session Trimestre 1");
  sources->Suivante();
  EXPECT_TRUE(Blocs().empty());
  EXPECT_TRUE(TSourcesGrilles::GrilleVide(*sources, o));
  // Without complements the civility goes but the first name stays. The free comment is added
  // after one blank, its own outer blanks removed.
  o.ComplementTitre = 0;
  o.CommentaireTitre = "  brouillon ";
  EXPECT_EQ(sources->TitreGrille(o, 0), "Martin Léa - Conseils de classe de la session Trimestre 1 brouillon");
  ASSERT_EQ(Preparer(true), 1);
  o.CommentaireTitre.clear();
  EXPECT_EQ(sources->TitreGrille(o, 2), "Planning des conseils de classe de la session Trimestre 1");
  o.ContenuTitre = BitImp(impTitreDatesPeriode);
  // The dates option adds a bracket after the session's name. Its content depends on the calendar,
  // so only the opening is checked.
  EXPECT_TRUE(sources->TitreGrille(o, 2).starts_with("Planning des conseils de classe de la session Trimestre 1 ("));
}

TEST_F(GrillesConseilsTest, TextesEtCouleursDesBlocs) {
  TConseilImp c = Conseil(0, 0);
  c.CivilitePresident = "Mme", c.NomPresident = " Roux ";
  // The blank class must leave no item, and the blanks around the president's name must go.
  c.Classes = {"3A", " ", "3B"};
  c.Salles = {{"S1", 0x00FF00}, {"S2", 0x0000FF}};
  c.DateCloture = platform::EncoderDate(2026, 12, 4);  // a Friday
  // The high byte must not reach the drawn colour: mode 1 below expects 0x112233 alone.
  c.Couleur = 0x02000000 | 0x112233;
  session.Liste.push_back(c);
  ASSERT_EQ(Preparer(true), 1);
  auto g = sources->CreerCours(o);
  g->Remplir(o, false);
  g->Rembobiner();
  ASSERT_TRUE(g->Suivant());
  TypeInfosCours t;
  o.Rendu().DateClotureNotation.Actif = false;
  g->Contenu(o, t);
  // The first item of each group opens a new line and the following ones stay on it, so both
  // classes share a line and both rooms the next.
  const std::uint8_t ligne = 2, suite = SeparateurMemeLigne;
  EXPECT_EQ(t, (TypeInfosCours{{"Mme Roux", o.Rendu().Professeur.Style, ligne},
                               {"3A", o.Rendu().ClasseGroupePartie.Style, ligne},
                               {"3B", o.Rendu().ClasseGroupePartie.Style, suite},
                               {"S1", o.Rendu().Salle.Style, ligne},
                               {"S2", o.Rendu().Salle.Style, suite}}));
  o.Rendu().DateClotureNotation.Actif = true;
  g->Contenu(o, t);
  ASSERT_EQ(t.size(), 6u);
  // The closing date comes last, on its own line and in brackets. The day's name is taken from the
  // calendar helper so that the test does not fix its spelling.
  EXPECT_EQ(t.back().Texte, "(" + TJoursOuvres::NomJourSelonPremierJour(1, 5, false) + " 04/12)");
  EXPECT_EQ(t.back().Separateur, ligne);

  struct Cas {
    // Modes 1 and 2 use the council's colour, as background and then as text on white. Modes 4 and
    // 5 do the same with the first room's colour, S1 and not S2. Mode 3 takes the single colour of
    // the options, and 0 gives black on white.
    std::uint8_t mode;
    TColor fond, texte;
  };
  const TColor uni = CouleurDessineeImp(o.RenduGrille->CouleurCoursUni);
  for (const Cas& k : {Cas{1, 0x112233, CouleurTexteContrastee(0x112233)}, Cas{2, 0xFFFFFF, 0x112233},
                       Cas{3, uni, CouleurTexteContrastee(uni)}, Cas{4, 0x00FF00, CouleurTexteContrastee(0x00FF00)},
                       Cas{5, 0xFFFFFF, 0x00FF00}, Cas{0, 0xFFFFFF, 0}}) {
    o.CouleurCours = k.mode;
    // Both start from an arbitrary 1, so an output left unwritten would not pass for the black
    // text or white background expected.
    TColor fond = 1, texte = 1;
    g->Couleurs(o, fond, texte);
    EXPECT_EQ(fond, k.fond) << int(k.mode);
    EXPECT_EQ(texte, k.texte) << int(k.mode);
  }
}

TEST_F(GrillesConseilsTest, HorairesDeLaSession) {
  TCoordsUtilesEmploiConseil coords(base, {1, 2}, &session);
  EXPECT_EQ(coords.LibelleHoraire(LibelleDebutPosition, 0, false), "8:00");
  // The end of step 0 is 8/24 + 1/24 of a day, that is 9:00.
  EXPECT_EQ(coords.LibelleHoraire(LibelleFinPosition, 0, false), "9:00");
  // Step 1 starts when step 2 does: unforced it has no label.
  EXPECT_EQ(coords.LibelleHoraire(LibelleDebutPosition, 1, false), "");
  EXPECT_EQ(coords.LibelleHoraire(LibelleDebutPosition, 1, true), "9:00");
  EXPECT_EQ(coords.LibelleHoraire(LibelleDebutPosition, 3, false), "17:00");
  // The session answers 0 for a step it does not have, and even a forced label stays empty.
  EXPECT_EQ(coords.LibelleHoraire(LibelleDebutPosition, 9, true), "");
  std::vector<std::int32_t> t;
  coords.TranchesCandidates(o, t);
  // The candidate bands are the days given at construction, in the same order.
  EXPECT_EQ(t, (std::vector<std::int32_t>{1, 2}));
}

}  // namespace
}  // namespace brevanor
