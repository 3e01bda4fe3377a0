// The planning display choices without a window: the default table, its section of the display
// preferences (a damaged section gives the defaults and the next section still starts where it
// should), and the dialog's model over a fake application: the rows without sites and the
// moves over the hidden site, the colour choice by opener and kind, the discipline setting and
// the refreshes at closing.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/Flux.h"
#include "ui/displays/models/ChoixAffichagePlanning.h"

namespace brevanor {
namespace {

// The section's bytes for records, with the count given (or their number).
std::vector<std::uint8_t> SectionChoixPlanning(const std::vector<TChoixInformation>& choix, std::int64_t compte = -1) {
  const auto n = static_cast<std::uint32_t>(compte < 0 ? static_cast<std::int64_t>(choix.size()) : compte);
  std::vector<std::uint8_t> o(4);
  std::memcpy(o.data(), &n, 4);
  for (const TChoixInformation& c : choix) {
    const std::uint8_t r[8] = {c.Genre,
                               c.Information,
                               static_cast<std::uint8_t>(c.Affiche ? 1 : 0),
                               0,
                               static_cast<std::uint8_t>(c.Ordre),
                               static_cast<std::uint8_t>(c.Ordre >> 8),
                               static_cast<std::uint8_t>(c.Ordre >> 16),
                               static_cast<std::uint8_t>(c.Ordre >> 24)};
    o.insert(o.end(), r, r + 8);
  }
  return o;
}

const std::vector<TChoixInformation>& DefautsChoixPlanning() {
  static const std::vector<TChoixInformation> defauts = TChoixInformationsPlanning().Enregistrements();
  return defauts;
}

// The section read, followed by a marker that must be read next.
struct TLectureChoixPlanning {
  bool Resultat = false;
  std::vector<TChoixInformation> Table;
  bool MarqueLue = false;
};
TLectureChoixPlanning LireChoixAvecMarque(std::vector<std::uint8_t> octets) {
  const std::uint8_t marque[4] = {0xCA, 0xFE, 0x01, 0x02};
  octets.insert(octets.end(), marque, marque + 4);
  platform::TFluxMemoire flux(std::move(octets));
  TChoixInformationsPlanning choix;
  choix.EchangerOrdres(GenreChoixSalles, 0, 8);  // not the defaults before reading
  TLectureChoixPlanning l;
  l.Resultat = choix.LireChoixInformationsPlanning(&flux);
  l.Table = choix.Enregistrements();
  std::uint8_t lue[4] = {};
  l.MarqueLue = flux.Lire(lue, 4) == 4 && std::memcmp(lue, marque, 4) == 0;
  return l;
}

TEST(ChoixInformationsPlanning, DefaultsListEachKindsItemsShownInItemOrder) {
  const std::vector<TChoixInformation>& d = DefautsChoixPlanning();
  ASSERT_EQ(d.size(), NombreChoixInformations);
  const std::vector<std::pair<std::uint8_t, std::vector<std::uint8_t>>> attendus = {
      {0, {0, 2, 4, 5, 6, 7, 8}}, {1, {0, 1, 4, 5, 6, 7, 8}}, {2, {0, 1, 3, 4, 5, 6, 7, 8}}, {4, {0, 1, 2, 5, 6, 7, 8}}};
  std::size_t i = 0;
  for (const auto& [genre, items] : attendus)
    for (std::uint32_t k = 0; k < items.size(); ++k, ++i)
      EXPECT_EQ(d[i], (TChoixInformation{genre, items[k], true, k + 1})) << i;
  TChoixInformationsPlanning choix;
  ASSERT_NE(choix.ChercherChoixInformation(2, 3), nullptr);
  EXPECT_EQ(choix.ChercherChoixInformation(2, 3)->Information, 3);
  EXPECT_EQ(choix.ChercherChoixInformation(3, 1), nullptr);
  EXPECT_EQ(choix.ChercherChoixInformation(0, 8), nullptr);
}

TEST(ChoixInformationsPlanning, WrittenChoicesReadBackInTheirOrderAndTheNextSectionFollows) {
  TChoixInformationsPlanning choix;
  choix.EchangerOrdres(GenreChoixProfesseurs, 0, 8);
  choix.BasculerAffichage(GenreChoixClasses, 3);
  platform::TFluxMemoire ecrit;
  ASSERT_TRUE(choix.EcrireChoixInformationsPlanning(&ecrit));
  EXPECT_EQ(ecrit.Taille(), 4 + 29 * 8);
  const TLectureChoixPlanning l = LireChoixAvecMarque(ecrit.Octets());
  EXPECT_TRUE(l.Resultat);
  EXPECT_EQ(l.Table, choix.Enregistrements());
  EXPECT_TRUE(l.MarqueLue);
  const std::vector<TChoixInformation> professeurs = choix.ChoixDuGenre(GenreChoixProfesseurs);
  EXPECT_EQ(professeurs.front().Information, 8);
  EXPECT_EQ(professeurs.back().Information, 0);
  // Any record order reads back the same.
  std::vector<TChoixInformation> inverse(choix.Enregistrements().rbegin(), choix.Enregistrements().rend());
  EXPECT_EQ(LireChoixAvecMarque(SectionChoixPlanning(inverse)).Table, inverse);
}

TEST(ChoixInformationsPlanning, AWholeSectionThatIsNotASoundTableGivesTheDefaults) {
  struct TCas {
    const char* Nom;
    void (*Abimer)(std::vector<TChoixInformation>&);
  };
  const TCas cas[] = {
      {"28 records", [](std::vector<TChoixInformation>& t) { t.pop_back(); }},
      {"30 records", [](std::vector<TChoixInformation>& t) { t.push_back(t.back()); }},
      {"kind 3", [](std::vector<TChoixInformation>& t) { t[0].Genre = 3; }},
      {"kind 9", [](std::vector<TChoixInformation>& t) { t[28].Genre = 9; }},
      {"item outside the kind's list", [](std::vector<TChoixInformation>& t) { t[1].Information = 1; }},
      {"item 9", [](std::vector<TChoixInformation>& t) { t[1].Information = 9; }},
      {"(kind, item) twice", [](std::vector<TChoixInformation>& t) { t[2].Information = t[1].Information; }},
      {"order 0", [](std::vector<TChoixInformation>& t) { t[0].Ordre = 0; }},
      {"order beyond the kind's count", [](std::vector<TChoixInformation>& t) { t[6].Ordre = 8; }},
      {"an order twice", [](std::vector<TChoixInformation>& t) { t[7].Ordre = t[8].Ordre; }},
      {"a huge order", [](std::vector<TChoixInformation>& t) { t[3].Ordre = 0x80000001u; }},
  };
  for (const TCas& c : cas) {
    std::vector<TChoixInformation> t = DefautsChoixPlanning();
    std::swap(t[0].Ordre, t[1].Ordre);  // sound, but not the defaults
    c.Abimer(t);
    const TLectureChoixPlanning l = LireChoixAvecMarque(SectionChoixPlanning(t));
    EXPECT_TRUE(l.Resultat) << c.Nom;  // every read succeeded
    EXPECT_EQ(l.Table, DefautsChoixPlanning()) << c.Nom;
    EXPECT_TRUE(l.MarqueLue) << c.Nom;
  }
}

TEST(ChoixInformationsPlanning, ACountBeyondTheBytesOrAShortReadGivesTheDefaultsAndFails) {
  // A count beyond the bytes left: no record is read (nothing is made from the count).
  for (std::int64_t compte : {30LL, 0xFFFFFFFFLL}) {
    std::vector<std::uint8_t> o = SectionChoixPlanning(DefautsChoixPlanning(), compte);
    platform::TFluxMemoire flux(o);
    TChoixInformationsPlanning choix;
    choix.BasculerAffichage(0, 0);
    EXPECT_FALSE(choix.LireChoixInformationsPlanning(&flux));
    EXPECT_EQ(choix.Enregistrements(), DefautsChoixPlanning());
    EXPECT_EQ(flux.Position(), 4) << compte;
  }
  // A count cut short.
  platform::TFluxMemoire court(std::vector<std::uint8_t>{29, 0});
  TChoixInformationsPlanning choix;
  choix.BasculerAffichage(0, 0);
  EXPECT_FALSE(choix.LireChoixInformationsPlanning(&court));
  EXPECT_EQ(choix.Enregistrements(), DefautsChoixPlanning());
  // No stream: success without change.
  choix.BasculerAffichage(0, 0);
  const std::vector<TChoixInformation> avant = choix.Enregistrements();
  EXPECT_TRUE(choix.LireChoixInformationsPlanning(nullptr));
  EXPECT_TRUE(choix.EcrireChoixInformationsPlanning(nullptr));
  EXPECT_EQ(choix.Enregistrements(), avant);
}

// The application as the dialog sees it, recording what it is asked.
class TApplicationChoixEssai : public IApplicationChoixAffichagePlanning {
 public:
  bool Sites = false, Planning = false, Zoom = false, Consultation = false, ValeurDiscipline = false;
  int Indice = 0;
  std::uint8_t Genre = 0, Affichage = 0, Options = 7;
  std::vector<std::string> Appels;
  bool AvecSites() override { return Sites; }
  bool PlanningOuvert() override { return Planning; }
  bool GrilleZoomOuverte() override { return Zoom; }
  int IndiceZoomGrilles() override { return Indice; }
  std::uint8_t GenreListeCourante() override { return Genre; }
  std::uint8_t* OptionsSallesPlanning() override { return &Options; }
  bool AfficherDisciplineDansTitres() override { return ValeurDiscipline; }
  void DefinirAfficherDisciplineDansTitres(bool v) override {
    Appels.push_back(v ? "discipline 1" : "discipline 0");
    if (!Consultation) ValeurDiscipline = v;
  }
  bool ModeConsultation() override { return Consultation; }
  void MettreAJourTitresZoks() override { Appels.push_back("titres"); }
  void RafraichirGrillesAffichageCourant() override { Appels.push_back("grilles"); }
  void ActualiserAffichageCourant() override { Appels.push_back("affichage"); }
  void RedessinerBlocsPlanning() override { Appels.push_back("blocs"); }
  std::uint8_t GenreAffichageCourant() override { return Affichage; }
};

std::vector<int> InformationsDesLignesChoix(const TModeleChoixAffichagePlanning& m) {
  std::vector<int> r;
  for (int l = 1; l <= m.NombreLignes(); ++l) r.push_back(m.Ligne(l)->Information);
  return r;
}

class ModeleChoixAffichagePlanning : public ::testing::Test {
 protected:
  TModeleChoixAffichagePlanning& Ouvrir(bool couleurAutorisee = true) {
    Modele = std::make_unique<TModeleChoixAffichagePlanning>(Etat, Application, couleurAutorisee);
    Modele->Creer();
    Modele->ChangerGenre(Modele->Entree);  // the skin's initialisation
    return *Modele;
  }
  TEtatChoixAffichagePlanning Etat;
  TApplicationChoixEssai Application;
  std::unique_ptr<TModeleChoixAffichagePlanning> Modele;
};

TEST_F(ModeleChoixAffichagePlanning, WithoutSitesTheSiteIsNeitherListedNorMoved) {
  TModeleChoixAffichagePlanning& m = Ouvrir();
  EXPECT_EQ(InformationsDesLignesChoix(m), (std::vector<int>{0, 2, 4, 6, 7, 8}));
  // Down on the item above the hidden site: it passes over the site, which keeps its order.
  m.Selectionner(3);
  m.Descendre();
  EXPECT_EQ(InformationsDesLignesChoix(m), (std::vector<int>{0, 2, 6, 4, 7, 8}));
  EXPECT_EQ(m.LigneSelectionnee, 4);
  EXPECT_EQ(Etat.Choix.Trouver(0, InformationChoixSite)->Ordre, 4u);
  EXPECT_EQ(Etat.Choix.Trouver(0, 4)->Ordre, 5u);
  // Up on the item under the site passes over it the other way.
  m.Monter();
  EXPECT_EQ(InformationsDesLignesChoix(m), (std::vector<int>{0, 2, 4, 6, 7, 8}));
  EXPECT_EQ(m.LigneSelectionnee, 3);
  EXPECT_EQ(Etat.Choix.Trouver(0, InformationChoixSite)->Ordre, 4u);
  // The arrows at both ends; down on the last row changes nothing.
  m.Selectionner(1);
  EXPECT_FALSE(m.FlecheHaut);
  EXPECT_TRUE(m.FlecheBas);
  m.Selectionner(6);
  EXPECT_TRUE(m.FlecheHaut);
  EXPECT_FALSE(m.FlecheBas);
  m.Descendre();
  EXPECT_EQ(InformationsDesLignesChoix(m), (std::vector<int>{0, 2, 4, 6, 7, 8}));
  m.Selectionner(0);  // the title row
  EXPECT_FALSE(m.FlecheHaut || m.FlecheBas);
  // The other kinds: one row fewer each; with sites the site is a row like any other.
  for (auto [entree, lignes] : {std::pair{1, 6}, std::pair{2, 7}, std::pair{3, 6}}) {
    m.ChangerGenre(entree);
    EXPECT_EQ(m.NombreLignes(), lignes) << entree;
  }
  Application.Sites = true;
  TModeleChoixAffichagePlanning& avecSites = Ouvrir();
  EXPECT_EQ(InformationsDesLignesChoix(avecSites), (std::vector<int>{0, 2, 4, 5, 6, 7, 8}));
  avecSites.Selectionner(3);
  avecSites.Descendre();
  EXPECT_EQ(InformationsDesLignesChoix(avecSites), (std::vector<int>{0, 2, 5, 4, 6, 7, 8}));
}

TEST_F(ModeleChoixAffichagePlanning, TheListWalkAndTheShownTickFollowTheRows) {
  TModeleChoixAffichagePlanning& m = Ouvrir();
  ASSERT_TRUE(m.AccederAuPremier(1));
  m.SauverPointeurs();
  std::vector<int> vus{m.Courant()->Information};
  while (m.Avancer()) vus.push_back(m.Courant()->Information);
  EXPECT_EQ(vus, InformationsDesLignesChoix(m));
  m.RestaurerPointeurs();
  EXPECT_EQ(m.Courant()->Information, 0);
  m.BasculerAffichage(2);
  EXPECT_FALSE(Etat.Choix.Trouver(0, 2)->Affiche);
  m.BasculerAffichage(2);
  EXPECT_TRUE(Etat.Choix.Trouver(0, 2)->Affiche);
  m.BasculerAffichage(7);  // no such row
  EXPECT_EQ(Etat.Choix.Enregistrements(), TChoixInformationsPlanning().Enregistrements());
}

TEST_F(ModeleChoixAffichagePlanning, TheColourChoiceFollowsTheOpenerTheSitesAndTheKind) {
  // From a daily-management window: disabled for every kind, with or without sites.
  for (bool sites : {false, true}) {
    Application.Sites = sites;
    TModeleChoixAffichagePlanning& m = Ouvrir(false);
    for (int entree = 0; entree < 4; ++entree) {
      m.ChangerGenre(entree);
      EXPECT_FALSE(m.CouleurActive) << sites << entree;
    }
  }
  // From the zoomed window with sites: enabled for teachers, groups and classes; rooms keep
  // subjects.
  Application.Sites = true;
  TModeleChoixAffichagePlanning& m = Ouvrir(true);
  m.ChangerGenre(1);
  EXPECT_TRUE(m.CouleurActive);
  m.ChoisirCouleurSites(true);
  EXPECT_EQ(Etat.CouleursParSitePlanning, (TCouleursParSitePlanning{false, true, false}));
  m.ChangerGenre(3);
  EXPECT_FALSE(m.CouleurActive);
  EXPECT_FALSE(m.CouleurSites);
  m.ChoisirCouleurSites(true);
  EXPECT_EQ(Etat.CouleursParSitePlanning, (TCouleursParSitePlanning{false, true, false}));
  m.ChangerGenre(1);
  EXPECT_TRUE(m.CouleurSites);
  CouleursPlanningParDefaut(Etat.CouleursParSitePlanning);
  EXPECT_EQ(Etat.CouleursParSitePlanning, (TCouleursParSitePlanning{false, false, false}));
}

TEST_F(ModeleChoixAffichagePlanning, TheCurrentListChoosesTheKindAndThePlanningThePanels) {
  const std::pair<std::uint8_t, int> entrees[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 0}};
  for (auto [genre, entree] : entrees) {
    Application.Genre = genre;
    EXPECT_EQ(Ouvrir().Entree, entree) << int(genre);
  }
  // Several zoomed grids without the planning: a zoom change; the title panel for teachers.
  Application.Genre = 0;
  Application.Indice = 2;
  TModeleChoixAffichagePlanning& zoom = Ouvrir();
  EXPECT_TRUE(Etat.ChangementZoom);
  EXPECT_TRUE(zoom.PanelTitreVisible);
  EXPECT_FALSE(zoom.PanelSallesVisible);
  zoom.ChangerGenre(1);
  EXPECT_FALSE(zoom.PanelTitreVisible);
  // The planning open on rooms: no zoom change, no title panel, the room options shown and set.
  Application.Planning = true;
  Application.Genre = 4;
  Application.Options = 5;
  TModeleChoixAffichagePlanning& planning = Ouvrir();
  EXPECT_FALSE(Etat.ChangementZoom);
  EXPECT_FALSE(planning.PanelTitreVisible);
  EXPECT_TRUE(planning.PanelSallesVisible);
  EXPECT_EQ(planning.OptionsSalles, 5);
  planning.DefinirOptionSalles(2, true);
  planning.DefinirOptionSalles(1, false);
  EXPECT_EQ(Application.Options, 6);
}

TEST_F(ModeleChoixAffichagePlanning, TheDisciplineGoesThroughTheApplicationAndIsRefusedInConsultation) {
  Application.Zoom = true;
  TModeleChoixAffichagePlanning& m = Ouvrir();
  EXPECT_TRUE(m.DisciplineActive);
  m.DefinirDiscipline(true);
  EXPECT_TRUE(m.Discipline);
  EXPECT_EQ(Application.Appels, (std::vector<std::string>{"discipline 1", "titres"}));
  Application.Appels.clear();
  Application.Consultation = true;
  TModeleChoixAffichagePlanning& consultation = Ouvrir();
  EXPECT_FALSE(consultation.DisciplineActive);
  consultation.DefinirDiscipline(false);
  EXPECT_TRUE(consultation.Discipline);  // what the base holds
  EXPECT_TRUE(Application.Appels.empty());
}

TEST_F(ModeleChoixAffichagePlanning, ClosingRefreshesTheWindowThatShowsTheCards) {
  struct TCas {
    bool Zoom, Planning;
    int Indice;
    std::uint8_t Affichage;
    std::vector<std::string> Appels;
  };
  const TCas cas[] = {{true, false, 2, 0, {"grilles"}},   {true, true, 1, 6, {"grilles"}},
                      {true, true, 0, 6, {"affichage"}}, {false, true, 0, 2, {"blocs"}},
                      {true, false, 0, 0, {}},           {false, false, 3, 0, {}}};
  for (const TCas& c : cas) {
    Application.Zoom = c.Zoom;
    Application.Planning = c.Planning;
    Application.Indice = c.Indice;
    Application.Affichage = c.Affichage;
    Application.Appels.clear();
    Ouvrir().Fermer();
    EXPECT_EQ(Application.Appels, c.Appels) << c.Zoom << c.Planning << c.Indice;
  }
}

}  // namespace
}  // namespace brevanor
