// The room-group management display over a base: its refresh, its cells and reason bubble,
// selection and drag, adding, taking out and moving rooms, and the distribution run with its
// questions, refusals, waiting windows and the attempt applied.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "OutilsModelesCalculEssai.h"
#include "engine/models/ModeleGestionGroupeSalles.h"
#include "engine/rooms/GestionGroupeSalles.h"
#include "engine/rooms/SourceRepartitionSalles.h"
#include "model/OutilsSalles.h"
#include "model/people/RelationSalles.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using TDH = TypeDomaineHebdomadaire;

// Never asks to stop, so an interrupted run is not simulated here but by a scripted attempt that
// returns no substitutions.
class TPatienceFluxEssai : public IPatienceRepartition {
 public:
  void Demarrer(std::int32_t, std::int32_t) override {}
  void Avancer() override {}
  bool InterruptionDemandee() override { return false; }
};

// Journal letters of the common fake, and: "x"/"n" room marked extracted / not extracted,
// "W" a waiting window shown, "H" hidden.
class TApplicationFluxEssai : public essai::TApplicationModeleEssai<IApplicationGestionGroupe> {
 public:
  TNetBase* Base() override { return BaseEssai; }
  std::uint32_t SalleSelectionnee() override { return Selection; }
  std::uint32_t PeriodeActive() override { return Periode; }
  TDH SemainesPeriodeActive() override { return Semaines; }
  std::string TitreAffichage(std::uint32_t s) override { return "Salle " + TAccesSalles::GetNom(BaseEssai, s); }
  std::string LibelleRessource(std::uint32_t s) override { return TAccesSalles::GetNom(BaseEssai, s); }
  void MarquerSalleExtraite(std::uint32_t, bool extraite) override { Journal += extraite ? "x" : "n"; }
  std::string DureeCoursSalle(std::uint32_t) override { return "2h00"; }
  bool SallesIndisponiblesAffichees() override { return Indispos; }
  void AfficherSallesIndisponibles(bool a) override { Indispos = a; }
  // Each text is kept in order of display, and the address of a member is returned, so it stays
  // valid as long as this fake does.
  IPatienceRepartition* AfficherAttente(const std::string&, const std::string& texte) override {
    Journal += "W";
    Attentes.push_back(texte);
    return &Patience;
  }
  void MasquerAttente() override { Journal += "H"; }

  // Null until the fixture's SetUp fills it in; the name lookups above need it set before the
  // model is opened.
  TNetBase* BaseEssai = nullptr;
  std::uint32_t Selection = 0, Periode = 1;
  TDH Semaines = TDH::AnneeEntiere();
  bool Indispos = false;
  std::vector<std::string> Attentes;
  TPatienceFluxEssai Patience;
};

// The engine scripted: each attempt's weeks found and whether it returns substitutions.
class TRepartitionFluxEssai : public IRepartitionGestionGroupe {
 public:
  // One attempt of the engine. The weeks are reported even when Substitutions is false, so a test
  // can script an attempt that stops after finding something.
  struct Pas {
    TDH Trouvees;
    bool Substitutions = true;
  };
  bool ACoursARepartir(std::uint32_t, const TDH&, bool) override { return ACours; }
  std::uint32_t GroupeEnglobantARepartir(std::uint32_t, const TDH&, bool) override { return Englobant; }
  bool AmenagementsPerdus(std::uint32_t, const TDH&) override { return Amenagements; }
  void DefinirPriorite(std::uint8_t genre, const std::vector<std::uint32_t>&) override { Genre = genre; }
  TDH SemainesRepresentatives() override { return Representatives; }
  std::optional<TSubstitutionRessources> Repartir(std::uint32_t, const TDH& semaines, std::uint8_t options,
                                                  TDH& trouvees, IPatienceRepartition* patience) override {
    // The number of options already recorded is also the index of the current attempt. A test that
    // runs several distributions must clear Options before giving a new Script, and one attempt
    // more than was scripted makes at() throw.
    const std::size_t i = Options.size();
    Options.push_back(options);
    SemainesDonnees = semaines;
    EXPECT_NE(patience, nullptr);
    trouvees = Script.at(i).Trouvees;
    if (!Script[i].Substitutions) return std::nullopt;
    TSubstitutionRessources s;
    s.Domaine = TDH::AnneeEntiere();
    // Resource 1 is replaced on week 1 by 100 plus the index of the attempt.
    // AppliquerSubstitutions reads that value back, so Appliquee tells which attempt was kept: 101
    // is the second one.
    s.DefinirRemplacant(1, TDH::Intervalle(1, 1), static_cast<std::uint32_t>(100 + i));
    return s;
  }
  std::vector<TPeriodeNommee> Periodes() override { return ListePeriodes; }
  std::string AppliquerSubstitutions(const TSubstitutionRessources& s) override {
    Appliquee = s.RemplacantSurDomaine(1, TDH::Intervalle(1, 1));
    return ErreurApplication;
  }
  void RafraichirGroupe(std::uint32_t groupe) override { Rafraichis.push_back(groupe); }

  bool ACours = true, Amenagements = false;
  std::uint32_t Englobant = 0;
  // 255 stands for a priority never given; 0 would not do, as it is the value expected for the
  // teachers.
  std::uint8_t Genre = 255;
  TDH Representatives = TDH::AnneeEntiere(), SemainesDonnees;
  std::vector<Pas> Script;
  std::vector<std::uint8_t> Options;
  std::vector<TPeriodeNommee> ListePeriodes;
  // Stays 0 as long as nothing is applied, since the scripted replacements start at 100.
  std::uint32_t Appliquee = 0;
  std::string ErreurApplication;
  std::vector<std::uint32_t> Rafraichis;
};

std::string fluxTexte(std::string_view cle) { return TexteModele(cle); }

class GestionGroupeFlux : public BaseSallesOrdres {
 protected:
  // G (3 courses at once) holds A; X and Y are free rooms; a course of G at place 3.
  void SetUp() override {
    BaseSallesOrdres::SetUp();
    g = Salle("G", 3);
    a = Salle("<i>A</i>");
    x = Salle("X");
    y = Salle("Y", 2);
    (void)Membre(g, a, 1);
    const std::uint32_t c = CreerCours(Modele(3, 1));
    (void)AjouterRelation(c, GenreSalle, g);
    app.BaseEssai = base;
    app.Selection = g;
  }
  // Reads the members from the base, in priority order, while Lignes reads what the model shows.
  // Comparing both tells a change really written from one that is merely displayed.
  std::vector<std::uint32_t> Membres() {
    std::vector<std::uint32_t> v;
    for (std::uint32_t r : TRelationSalles::RelationsParPriorite(base, g)) {
      TypeRelationSalles rs;
      if (TRelationSalles::Lire(base, r, rs)) v.push_back(rs.NumeroSalle);
    }
    return v;
  }
  // Gives an empty list when the model has no group to show, so a test can call it at any time.
  std::vector<std::uint32_t> Lignes(std::uint8_t table) {
    std::vector<std::uint32_t> v;
    const TInfosAffichageSalleGestionGroupe* m = modele.Infos();
    for (std::int32_t i = 0; m != nullptr && i < m->NombreLignes(table); ++i) v.push_back(m->Element(table, i));
    return v;
  }
  // The ASSERT only leaves this helper when it fails; the test that called it goes on.
  void Ouvrir() {
    modele.Creer();
    modele.Entrer();
    ASSERT_TRUE(modele.FenetreVisible);
  }

  std::uint32_t g = 0, a = 0, x = 0, y = 0;
  // The application, the engine and the answers are declared before the model because it is built
  // from the first two and members are initialised in order of declaration. The base reaches the
  // application later, in SetUp, and the model does not read it before Creer.
  TApplicationFluxEssai app;
  TRepartitionFluxEssai repartition;
  essai::TReponsesModeleEssai reponses{contexte};
  TModeleGestionGroupeSalles modele{contexte, app, repartition};
};

using FluxListe = std::vector<std::uint32_t>;

}  // namespace

TEST_F(GestionGroupeFlux, RefreshShowsAGroupOnlyAndItsCellsAndReasonBubble) {
  app.Selection = x;  // a room taking one course
  modele.Creer();
  modele.Entrer();
  EXPECT_FALSE(modele.FenetreVisible);
  EXPECT_EQ(modele.Infos(), nullptr);
  EXPECT_EQ(modele.Libelles["LabelDoitSelectionnerGroupeSalle"], fluxTexte("FicAffSalleGestionGroupeDoitSelectGroupeSalle"));

  app.Selection = g;
  // Changing the selection in the application is not enough: the model reads it again only when
  // refreshed.
  modele.Actualiser();
  ASSERT_TRUE(modele.FenetreVisible);
  EXPECT_EQ(modele.TitreGroupe, "Salle G (3 cours simultanés)");
  // Counted in courses at once, not in rooms: A takes 1 and the group is meant for 3.
  EXPECT_EQ(modele.TitreSallesDuGroupe, " Salles du groupe (1 / 3)");
  EXPECT_EQ(modele.NombreLignes[LGS_SallesDuGroupe], 1);
  // X and Y only. A is already a member and appears instead among the unavailable rooms, where its
  // reason is read below.
  EXPECT_EQ(modele.NombreLignes[LGS_SallesTotales], 2);
  // Cells: the room of several courses in bold with its count, an empty capacity, the course time.
  const TCelluleGestionGroupe y1 = modele.Cellule(LGS_SallesTotales, 1, 1);
  EXPECT_EQ(y1.Texte, "Y (2)");
  EXPECT_TRUE(y1.Gras);
  EXPECT_EQ(modele.Cellule(LGS_SallesTotales, 0, 2).Texte, " - ");
  EXPECT_EQ(modele.Cellule(LGS_SallesTotales, 0, 3).Texte, "2h00");
  EXPECT_TRUE(modele.Cellule(LGS_SallesIndisponibles, 0, 4).Image);

  // The bubble of the member's reasons: the room's name kept as it is, as plain text.
  modele.PresserRaison(0);
  // Pressing only remembers the row and starts the timer; the bubble opens when the timer fires.
  EXPECT_TRUE(modele.MinuterieBulle);
  modele.SurMinuterieBulle();
  ASSERT_TRUE(modele.BulleOuverte);
  EXPECT_EQ(modele.MessageBulle, "La salle <i>A</i> ne peut pas rejoindre le groupe :");
  EXPECT_EQ(modele.RaisonsBulle, TInfosAffichageSalleGestionGroupe::TexteIndisponibilite(RR_DejaMembre));
  modele.FermerBulle();
  EXPECT_FALSE(modele.BulleOuverte || modele.MinuterieBulle);
  // A remembered row past the list opens nothing.
  modele.PresserRaison(5);
  // The row is checked when the timer fires, as the list may have become shorter since the press.
  modele.SurMinuterieBulle();
  EXPECT_FALSE(modele.BulleOuverte);

  // The unavailable rooms' button.
  EXPECT_EQ(modele.ImageBoutonIndispo, "BtnListeSupAfficher");
  modele.CliquerAffichageIndisponibles();
  // The state is kept by the application, not by the model; the button's image and hint then
  // describe what the next click will do.
  EXPECT_TRUE(app.Indispos);
  EXPECT_EQ(modele.ImageBoutonIndispo, "BtnListeSupCacher");
  EXPECT_EQ(modele.BulleBoutonIndispo, "Masquer les salles indisponibles");
}

TEST_F(GestionGroupeFlux, SelectionDragAndConsultation) {
  // With the course from SetUp this makes three at the same place. Room A takes one of them, so 3
  // - 1 = 2 rooms are lacking.
  for (int i = 0; i < 2; ++i) (void)AjouterRelation(CreerCours(Modele(3, 1)), GenreSalle, g);
  Ouvrir();
  // Three courses at the peak beside one room of one course: two placeholder rows first.
  ASSERT_EQ(Lignes(TGS_SallesDuGroupe), (FluxListe{vide, vide, a}));
  EXPECT_EQ(modele.Cellule(LGS_SallesDuGroupe, 0, 1).Texte, "Salle nécessaire");
  EXPECT_TRUE(modele.Cellule(LGS_SallesDuGroupe, 0, 1).Rouge && modele.Cellule(LGS_SallesDuGroupe, 0, 1).Italique);
  EXPECT_FALSE(modele.Boutons.Generer);

  // Row 2 is A, because the two placeholder rows come first and count as rows.
  modele.Selectionner(LGS_SallesDuGroupe, {2});
  EXPECT_TRUE(modele.Boutons.Retirer);
  EXPECT_FALSE(modele.GlisserInterdit);
  EXPECT_EQ(modele.TexteFantome, "<i>A</i>");
  // A selection in the free rooms empties the group's; two rooms: the first name and ", ...".
  modele.Selectionner(LGS_SallesTotales, {0, 1});
  EXPECT_EQ(modele.Selections[LGS_SallesDuGroupe], (std::vector<bool>{false, false, false}));
  EXPECT_EQ(modele.TexteFantome, "X, ...");
  EXPECT_TRUE(modele.Boutons.AjouterTotale);
  // A placeholder row cannot be selected.
  modele.Selectionner(LGS_SallesDuGroupe, {1, 2});
  // The whole selection is dropped, A included, and not just the placeholder. The free rooms
  // selected before are emptied as well, which leaves nothing to drag.
  EXPECT_EQ(modele.Selections[LGS_SallesDuGroupe], (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(modele.GlisserInterdit);
  EXPECT_EQ(modele.Selections[LGS_SallesTotales], (std::vector<bool>{false, false}));

  // A drop is judged by its source and its target together. Rooms move between the group and the
  // free or partly free lists in both directions, while the group and the priorities also accept a
  // drop from themselves, which reorders them.
  struct Cas {
    std::uint8_t Source, Cible;
    bool Accepte;
  } const depots[] = {
      {LGS_SallesTotales, LGS_SallesDuGroupe, true},  {LGS_SallesPartielles, LGS_SallesDuGroupe, true},
      {LGS_SallesDuGroupe, LGS_SallesDuGroupe, true}, {LGS_SallesDuGroupe, LGS_SallesTotales, true},
      {LGS_SallesDuGroupe, LGS_SallesPartielles, true}, {LGS_Priorite, LGS_Priorite, true},
      {LGS_SallesIndisponibles, LGS_SallesDuGroupe, false}, {LGS_SallesTotales, LGS_SallesPartielles, false},
      {LGS_SallesDuGroupe, LGS_Priorite, false},     {LGS_Priorite, LGS_SallesDuGroupe, false},
  };
  // The codes are converted to int because a uint8_t would be printed as a character.
  for (const Cas& c : depots) EXPECT_EQ(modele.DepotAccepte(c.Source, c.Cible), c.Accepte) << int(c.Source) << int(c.Cible);

  // Consultation mode: selections emptied, every action refused.
  app.LectureSeule = true;
  modele.Selectionner(LGS_SallesTotales, {0});
  EXPECT_EQ(modele.Selections[LGS_SallesTotales], (std::vector<bool>{false, false}));
  EXPECT_FALSE(modele.Boutons.AjouterTotale || modele.Boutons.Retirer || modele.Boutons.Generer);
  // The same double click on a free room is an attempt to add it when editing is allowed; here the
  // members in the base must not move.
  modele.DoubleCliquer(LGS_SallesTotales);
  EXPECT_EQ(Membres(), FluxListe{a});
}

TEST_F(GestionGroupeFlux, AddingBeyondTheGroupsCountIsRefusedAndChangesNothing) {
  Ouvrir();
  // A (1) and Y (2) would make 3 of 3: accepted; X and Y together would make 4.
  modele.Selectionner(LGS_SallesTotales, {0, 1});
  modele.CliquerAjouterTotale();
  // An ASSERT, since the next line reads the first element.
  ASSERT_EQ(reponses.Questions.size(), 1u);
  EXPECT_EQ(reponses.Questions[0], fluxTexte("FicAffSalleGestionGroupeAjoutImpossible"));
  EXPECT_EQ(Membres(), FluxListe{a});
  // The refusal comes before any work: no room is marked, and the engine is not asked to refresh
  // the group.
  EXPECT_EQ(app.Journal, "");
  EXPECT_TRUE(repartition.Rafraichis.empty());

  // Y dropped on the group's row 0 goes before A; it is marked not extracted, the group refreshed.
  modele.Selectionner(LGS_SallesTotales, {1});
  modele.Deposer(LGS_SallesTotales, LGS_SallesDuGroupe, 0);
  EXPECT_EQ(Membres(), (FluxListe{y, a}));
  EXPECT_EQ(app.Journal, "nA");
  EXPECT_EQ(repartition.Rafraichis, FluxListe{g});
  EXPECT_EQ(Lignes(TGS_SallesDuGroupe), (FluxListe{y, a}));
  EXPECT_EQ(modele.TitreSallesDuGroupe, " Salles du groupe (3 / 3)");
  // A single entry is left, for X: Y has moved to the group's list and the selection was resized
  // with the rows.
  EXPECT_EQ(modele.Selections[LGS_SallesTotales], std::vector<bool>{false});
  // Now full: X is refused.
  modele.Selectionner(LGS_SallesTotales, {0});
  // The group is at 3 of 3, so even a room of one course would make 4.
  modele.DoubleCliquer(LGS_SallesTotales);
  EXPECT_EQ(reponses.Questions.back(), fluxTexte("FicAffSalleGestionGroupeAjoutImpossible"));
  EXPECT_EQ(Membres(), (FluxListe{y, a}));

  // Taking A out by a double click marks it extracted; moving Y down: nothing below it.
  modele.Selectionner(LGS_SallesDuGroupe, {1});
  modele.DoubleCliquer(LGS_SallesDuGroupe);
  EXPECT_EQ(Membres(), FluxListe{y});
  // The journal accumulates: "nA" from adding Y, then "xA" from taking A out. The refused addition
  // of X in between left no letter.
  EXPECT_EQ(app.Journal, "nAxA");
}

TEST_F(GestionGroupeFlux, MovingSelectsTheMovedRoomsAgainAtTheirRows) {
  const std::uint32_t b = Salle("B");
  (void)Membre(g, b, 2);
  Ouvrir();
  ASSERT_EQ(Lignes(TGS_SallesDuGroupe), (FluxListe{a, b}));
  modele.Selectionner(LGS_SallesDuGroupe, {1});
  EXPECT_TRUE(modele.FlecheHautSalles);
  EXPECT_FALSE(modele.FlecheBasSalles);
  modele.CliquerFleche(LGS_SallesDuGroupe, true);
  EXPECT_EQ(Membres(), (FluxListe{b, a}));
  // The selection follows the room and not the row: B was at row 1 and is now at row 0. The arrows
  // follow from that, with nothing above it and A below.
  EXPECT_EQ(modele.Selections[LGS_SallesDuGroupe], (std::vector<bool>{true, false}));
  EXPECT_FALSE(modele.FlecheHautSalles);
  EXPECT_TRUE(modele.FlecheBasSalles);
  // A drop of B on itself past the rows: to the end.
  modele.Deposer(LGS_SallesDuGroupe, LGS_SallesDuGroupe, std::nullopt);
  EXPECT_EQ(Membres(), (FluxListe{a, b}));
  EXPECT_EQ(modele.Selections[LGS_SallesDuGroupe], (std::vector<bool>{false, true}));
}

TEST_F(GestionGroupeFlux, DistributionRefusalsAndQuestion) {
  Ouvrir();
  const std::string impossible = fluxTexte("FicAffSalleGestionGroupeRepartitionImpossible");
  std::string titre;
  // Replaces the message handler so that the title is caught as well as the text. Scripted answers
  // are taken from the front; once they run out the answer is No, so a question without a script
  // stops the distribution.
  DialoguesDonnees(contexte).AfficherMessage = [&](const std::string& texte, std::uint8_t, std::uint8_t,
                                                   const std::string& t) {
    reponses.Questions.push_back(texte);
    titre = t;
    if (reponses.Script.empty()) return ReponseModeleNon;
    const std::int32_t r = reponses.Script.front();
    reponses.Script.pop_front();
    return r;
  };
  // The four combinations of whole year or active period with all courses or extracted ones only,
  // each with its own wording.
  struct Cas {
    bool Annee, Extraits;
    std::string Texte;
  } const sansCours[] = {
      {true, false, "Le groupe G n'a aucun cours à répartir."},
      {false, false, "Le groupe G n'a aucun cours à répartir sur la période active."},
      {true, true, "Le groupe G n'a aucun cours extrait à répartir."},
      {false, true, "Le groupe G n'a aucun cours extrait à répartir sur la période active."},
  };
  repartition.ACours = false;
  for (const Cas& c : sansCours) {
    app.AnneeComplete = c.Annee;
    modele.CoursExtraits = c.Extraits;
    modele.CliquerRepartir();
    EXPECT_EQ(reponses.Questions.back(), c.Texte);
    EXPECT_EQ(titre, impossible);
  }
  modele.CoursExtraits = false;
  app.AnneeComplete = true;
  // There must be courses again, otherwise the first refusal would hide the one about the
  // enclosing group.
  repartition.ACours = true;
  const std::uint32_t pere = Salle("P", 6);
  repartition.Englobant = pere;
  modele.CliquerRepartir();
  EXPECT_EQ(reponses.Questions.back(),
            "Le groupe G appartient au groupe P, qui a des cours à répartir : répartissez d'abord ce dernier.");
  EXPECT_EQ(titre, impossible);

  // The question names the arrangements lost on the active period; No stops before anything.
  repartition.Englobant = 0;
  repartition.Amenagements = true;
  app.AnneeComplete = false;
  // The script is empty, so the question is answered No.
  modele.CliquerRepartir();
  EXPECT_EQ(reponses.Questions.back(),
            "Voulez-vous répartir les cours du groupe G sur ses salles ?\r\n"
            "Certains aménagements semaine par semaine de la période active seront supprimés.");
  // Yes, but the exclusive use is refused: no attempt.
  reponses.Script = {ReponseModeleOui};
  app.Exclusivite = false;
  modele.CliquerRepartir();
  EXPECT_TRUE(repartition.Options.empty());
  // A single letter for the whole test: the refusals and the No wrote nothing, and the refused
  // exclusive use ended the run before any waiting window was shown.
  EXPECT_EQ(app.Journal, "E");
}

TEST_F(GestionGroupeFlux, DistributionAppliesTheAttemptKeptAndReportsIt) {
  Ouvrir();
  const TDH w = TDH::Intervalle(1, 10);
  app.Semaines = TDH::Intervalle(1, 20);
  // Narrower than the active period of weeks 1 to 20. The engine must be given these ten weeks,
  // and finding all ten is what ends the attempts.
  repartition.Representatives = w;
  reponses.Script = {ReponseModeleOui};
  modele.CliquerCoursExtraits(true);
  // The first attempt finds weeks 1 to 4 of 10, so another is made; the second finds them all. A
  // third would go past the script and throw.
  repartition.Script = {{TDH::Intervalle(1, 4)}, {w}};
  modele.CliquerRepartir();
  // Extracted courses: bit 0 on each option; stopped once every week was found.
  EXPECT_EQ(repartition.Options, (std::vector<std::uint8_t>{1, 3}));
  EXPECT_EQ(repartition.SemainesDonnees, w);
  EXPECT_EQ(repartition.Genre, 0);
  // 100 + 1: the substitutions of the second attempt, not those of the first.
  EXPECT_EQ(repartition.Appliquee, 101u);
  // Two pairs of W and H: one window for the search, hidden before the one for the update opens.
  EXPECT_EQ(app.Journal, "ESWHWHAR");
  EXPECT_EQ(app.Attentes, (std::vector<std::string>{"Répartition des cours...", "Mise à jour des cours..."}));
  EXPECT_EQ(reponses.Questions.back(), "La répartition est terminée.");
  EXPECT_EQ(repartition.Rafraichis, FluxListe{g});

  // Weeks that make up no whole period: nothing applied.
  repartition.ListePeriodes = {{"T1", TDH::Intervalle(1, 5)}, {"T2", TDH::Intervalle(6, 10)}};
  // In the first case 2-4 and 3-7 cover neither T1 (1-5) nor T2 (6-10), so nothing is kept. In the
  // second, 1-5 is exactly T1, while 2-6 has as many weeks but no whole period, so the first
  // attempt is applied: 100. In the third, an attempt without substitutions interrupts the run,
  // and the T1 already found is given up.
  struct Cas {
    std::vector<TRepartitionFluxEssai::Pas> Script;
    std::string Texte;
    std::uint32_t Appliquee;
  } const cas[] = {
      {{{TDH::Intervalle(2, 4)}, {TDH::Intervalle(3, 7)}, {TDH{}}, {TDH{}}, {TDH{}}}, "Aucune répartition n'a été trouvée.", 0},
      {{{TDH::Intervalle(1, 5)}, {TDH::Intervalle(2, 6)}, {TDH{}}, {TDH{}}, {TDH{}}},
       "Une répartition a été trouvée sur : T1.", 100},
      {{{TDH::Intervalle(1, 5)}, {TDH{}, false}}, "La répartition a été interrompue.", 0},
  };
  for (const Cas& c : cas) {
    // Both are reset because the fake finds its step from the size of Options, and a value left in
    // Appliquee would hide a run that applied nothing.
    repartition.Options.clear();
    repartition.Appliquee = 0;
    repartition.Script = c.Script;
    reponses.Script = {ReponseModeleOui};
    modele.CliquerRepartir();
    EXPECT_EQ(reponses.Questions.back(), c.Texte);
    EXPECT_EQ(repartition.Appliquee, c.Appliquee);
  }
  // A failed application is reported, not the result.
  repartition.Options.clear();
  // One attempt finding all ten weeks, so the run reaches the application, where the scripted
  // error is waiting.
  repartition.Script = {{w}};
  repartition.ErreurApplication = "refus";
  reponses.Script = {ReponseModeleOui};
  modele.CliquerRepartir();
  EXPECT_EQ(reponses.Questions.back(), "refus");
}

TEST_F(GestionGroupeFlux, PriorityListSwitchesGenreAndMovesWithItsSelection) {
  const std::uint32_t p1 = AjouterRessource(GenreProfesseur), p2 = AjouterRessource(GenreProfesseur);
  const std::uint32_t k = AjouterRessource(GenreClasse);
  // Two courses of the group, each with its own teacher, but only the second with a class: two
  // rows of teachers, one row of classes.
  const std::uint32_t c1 = CreerCours(Modele(5, 1)), c2 = CreerCours(Modele(6, 1));
  for (std::uint32_t c : {c1, c2}) (void)AjouterRelation(c, GenreSalle, g);
  (void)AjouterRelation(c1, GenreProfesseur, p1);
  (void)AjouterRelation(c2, GenreProfesseur, p2);
  (void)AjouterRelation(c2, GenreClasse, k);
  Ouvrir();
  ASSERT_EQ(modele.NombreLignes[LGS_Priorite], 2);
  // Read from the list rather than assumed to be p1 or p2, so the test does not depend on the
  // initial order.
  const std::uint32_t second = modele.Infos()->Element(TGS_Professeurs, 1);
  modele.Selectionner(LGS_Priorite, {1});
  EXPECT_EQ(modele.TexteFantome, modele.Infos()->TextePriorite(0, second));
  EXPECT_TRUE(modele.FlecheHautPriorites);
  EXPECT_FALSE(modele.FlechesBasPriorites);
  modele.CliquerFleche(LGS_Priorite, true);
  EXPECT_EQ(modele.Infos()->ListePriorite().front(), second);
  EXPECT_EQ(modele.Selections[LGS_Priorite], (std::vector<bool>{true, false}));
  // The displayed cell is checked as well as the list, since the rows could be left as they were
  // before the move.
  EXPECT_EQ(modele.Cellule(LGS_Priorite, 0, 1).Texte, modele.Infos()->TextePriorite(0, second));
  // The classes: the list switches, its selection is emptied, the distribution takes genre 2.
  modele.ChoisirPriorite(1);
  EXPECT_EQ(modele.NombreLignes[LGS_Priorite], 1);
  EXPECT_EQ(modele.Infos()->ListePriorite(), FluxListe{k});
  EXPECT_EQ(modele.Selections[LGS_Priorite], std::vector<bool>{false});
  reponses.Script = {ReponseModeleOui};
  // The representative weeks are the whole year by default, so this single attempt finds
  // everything and no other is needed.
  repartition.Script = {{TDH::AnneeEntiere()}};
  modele.CliquerRepartir();
  // The choice is number 1 in the display but the engine receives genre 2. The two numberings
  // differ and must not be exchanged.
  EXPECT_EQ(repartition.Genre, 2);
}
