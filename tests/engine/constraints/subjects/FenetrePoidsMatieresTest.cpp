// The subject weights display without its forms: the class list and its loads, the subject
// list of the selected classes with the weights they give, its sorts, the weekly limit of the
// school's limits, the weight chooser moving from subject to subject, and the refresh kinds.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/OutilsMatieresClasses.h"
#include "engine/OutilsPoidsMatieres.h"
#include "engine/OutilsRegles.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/subjects/FenetrePoidsMatieres.h"
#include "engine/constraints/subjects/MatieresMoteurBase.h"
#include "kernel/Traduire.h"
#include "netbase/FichierReseau.h"

namespace brevanor::test {

namespace {

std::string fpmTraduit(const char* cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

class TFauxDonneesPoids : public IDonneesFenetrePoids {
 public:
  std::map<std::uint32_t, std::string> Noms;
  std::set<std::uint32_t> NonAffichables;
  std::map<std::uint32_t, TMatiereAffichee> MatieresLues;
  std::size_t Cours = 10;
  TLimitesPoids LimitesLues{20, 0, 0, 0};
  bool Consultation = false;
  std::uint32_t Modifications = 0;
  std::vector<std::string> Patiences;

  std::string NomClasse(std::uint32_t classe) override { return Noms[classe]; }
  bool ClasseAffichable(std::uint32_t classe, TMotSemaines) override { return !NonAffichables.contains(classe); }
  bool LireMatiere(std::uint32_t matiere, TMatiereAffichee& m) override {
    const auto it = MatieresLues.find(matiere);
    if (it == MatieresLues.end()) return false;
    m = it->second;
    return true;
  }
  std::size_t NombreCours() override { return Cours; }
  TLimitesPoids Limites() override { return LimitesLues; }
  bool ModifierLimite(std::uint8_t limite, std::int32_t valeur) override {
    std::int32_t& champ = limite == 0 ? LimitesLues.LimiteMatin : limite == 1 ? LimitesLues.LimiteApMidi
                                                                              : LimitesLues.LimiteJournee;
    const bool change = champ != valeur;
    champ = valeur;
    return change;
  }
  void SignalerModification() override { ++Modifications; }
  bool ModeConsultation() override { return Consultation; }
  double LongueurPas() override { return 1.0 / 48; }  // half an hour
  std::uint32_t PasParHeure() override { return 2; }
  std::string TexteDuree(double duree) override { return std::to_string(std::llround(duree * 1440)) + " min"; }
  void ExecuterAvecPatience(const std::string& texte, const std::function<void()>& travail) override {
    Patiences.push_back(texte);
    travail();
  }
};

// A school of 5 days of 12 steps (2 an hour), its classes and subjects, and the display.
struct TEcolePoids {
  essai::TEcole Ecole;
  essai::TReglesEcole Regles{Ecole};
  TParametresGrilleMoteur Parametres = essai::ParametresRegles(5, 12, 2);
  TPoidsMatieres Poids{Ecole, Parametres, Regles, &Regles};
  essai::TRelationsPoidsEssai Relations{Regles};
  TFauxDonneesPoids Donnees;
  TFenetrePoidsMatieres Fenetre{Poids, Relations, Regles, Parametres, Donnees};

  TEcolePoids() {
    Parametres.Regles.LimiteMaximale = 20;
    Poids.DefinirRelations(&Relations);
  }
  std::uint32_t Classe(const std::string& nom) {
    const std::uint32_t n = Ecole.AjouterRessource(GenreMoteurClasse);
    Donnees.Noms[n] = nom;
    return n;
  }
  void Matiere(std::uint32_t m, const std::string& code, const std::string& libelle, std::uint32_t rangLibelle) {
    Donnees.MatieresLues[m] = {code, libelle, m * 100, m, rangLibelle};
  }
  // A placed course of the subject for the class, of that many steps, and the pair's weight.
  void Cours(std::uint32_t classe, std::uint32_t matiere, std::uint32_t duree, std::uint32_t poids) {
    TCoursMoteur c = essai::CoursRegle(0, duree);
    c.Matiere = matiere;
    Ecole.Lier(Ecole.AjouterCours(c), GenreMoteurClasse, classe);
    Regles.Poids[{classe, matiere}] = poids;
  }
  std::vector<std::string> NomsListes() const {
    std::vector<std::string> noms;
    for (const TClassePoids& c : Fenetre.ListeClasses()) noms.push_back(c.Nom);
    return noms;
  }
  std::vector<std::uint32_t> MatieresListees() const {
    std::vector<std::uint32_t> m;
    for (const TMatierePoids& p : Fenetre.ListeMatieres()) m.push_back(p.Matiere);
    return m;
  }
};

}  // namespace

TEST(FenetrePoidsMatieres, DeuxClassesDePoidsDifferentsMontrentXXX) {
  TEcolePoids e;
  const std::uint32_t a = e.Classe("6A"), b = e.Classe("5B");
  e.Matiere(1, "MAT", "Maths", 1);
  e.Matiere(2, "FR", "Français", 0);
  e.Cours(a, 1, 4, 2);
  e.Cours(b, 1, 2, 3);
  e.Cours(a, 2, 3, 4);
  e.Fenetre.Entrer();
  EXPECT_EQ(e.NomsListes(), (std::vector<std::string>{"5B", "6A"}));
  EXPECT_FALSE(e.Fenetre.ListeMatieresVisible());
  // Loads: 6A 4 x 2 + 3 x 4 = 20 steps, 10 hours; 5B 2 x 3 = 6 steps.
  EXPECT_EQ(e.Fenetre.TexteClasse(1, 2), "10");
  EXPECT_EQ(e.Fenetre.TexteClasse(0, 2), "3");

  const std::uint32_t deux[] = {0, 1};
  e.Fenetre.SelectionnerClasses(deux);
  EXPECT_EQ(e.Fenetre.TitreMatieres, "2 " + fpmTraduit("WinConstClassesMin") + " - " + fpmTraduit("FicPoidsMaMatieres"));
  ASSERT_TRUE(e.Fenetre.ListeMatieresVisible());
  ASSERT_EQ(e.MatieresListees(), (std::vector<std::uint32_t>{2, 1}));  // by label: Français, Maths
  EXPECT_EQ(e.Fenetre.TexteMatiere(1, 4), "XXX");
  EXPECT_EQ(e.Fenetre.TexteMatiere(1, 5), "");
  EXPECT_EQ(e.Fenetre.TexteMatiere(1, 6), "");
  EXPECT_EQ(e.Fenetre.TexteMatiere(0, 4), "4");
  // Summed durations: 6 steps of Maths, weighted 4 x 2 + 2 x 3.
  EXPECT_DOUBLE_EQ(e.Fenetre.ListeMatieres()[1].Duree, 6.0 / 48);
  EXPECT_DOUBLE_EQ(e.Fenetre.ListeMatieres()[1].DureePonderee, 14.0 / 48);

  const std::uint32_t une[] = {1};
  e.Fenetre.SelectionnerClasses(une);
  EXPECT_EQ(e.Fenetre.TitreMatieres, "6A - " + fpmTraduit("FicPoidsMaMatieres"));
  EXPECT_EQ(e.Fenetre.TexteMatiere(1, 4), "2");
  EXPECT_EQ(e.Fenetre.TexteMatiere(1, 5), "120 min");
  EXPECT_EQ(e.Fenetre.TexteMatiere(1, 6), "4");    // 2 x 120 / 60
  EXPECT_EQ(e.Fenetre.TexteMatiere(0, 6), "6");    // 4 x 90 / 60
  EXPECT_EQ(e.Fenetre.TexteMatiere(0, 3), "Français");
  EXPECT_EQ(e.Fenetre.HintMatiere(0, 3), "Français");
  EXPECT_EQ(e.Fenetre.HintMatiere(0, 2), "");

  // A class that no longer shows (its calendar) leaves the selection.
  e.Donnees.NonAffichables.insert(a);
  e.Fenetre.SelectionnerClasses(deux);
  EXPECT_EQ(e.Fenetre.ClassesSelectionnees, std::vector<std::uint32_t>{b});
  EXPECT_EQ(e.MatieresListees(), std::vector<std::uint32_t>{1});
  e.Fenetre.SelectionnerClasses({});
  EXPECT_FALSE(e.Fenetre.ListeMatieresVisible());
  EXPECT_EQ(e.Fenetre.TitreMatieres, fpmTraduit("FicPoidsMaMatieres"));
}

TEST(FenetrePoidsMatieres, LimiteHebdomadaire) {
  struct {
    TLimitesPoids Limites;
    bool MercrediApresMidiLibre;
    std::int32_t Attendue;
  } const cas[] = {
      {{20, 3, 0, 2}, true, 5 * 3 + 4 * 2},   // no day limit
      {{20, 3, 0, 0}, true, 0},               // morning only: none
      {{20, 0, 0, 0}, false, 0},
      {{20, 3, 5, 2}, false, 25},             // five full days of 5
      {{10, 3, 4, 0}, false, 20},             // the day limit caps 15 + 50
      {{20, 3, 4, 2}, true, 4 * 4 + 3},       // the free afternoon's morning at its own limit
      {{20, 5, 4, 0}, true, 4 * 4 + 4},       // a morning limit above the day's: the day's
  };
  for (const auto& c : cas) {
    TParametresGrilleMoteur p = essai::ParametresRegles(5, 12, 2);
    p.DemiJourneeLibre[2][1] = c.MercrediApresMidiLibre;
    EXPECT_EQ(TFenetrePoidsMatieres::LimiteHebdomadaireDe(c.Limites, p), c.Attendue)
        << c.Limites.LimiteMatin << " " << c.Limites.LimiteJournee << " " << c.Limites.LimiteApMidi;
  }

  TEcolePoids e;
  e.Parametres.DemiJourneeLibre[2][1] = true;
  e.Fenetre.Entrer();
  EXPECT_EQ(e.Fenetre.TexteLimiteSemaine(false), fpmTraduit("FicPoidsMaLimiteSemaine") + fpmTraduit("FicPoidsMaAucune"));
  e.Fenetre.ChangerLimite(0, 3);
  e.Fenetre.ChangerLimite(1, 2);
  e.Fenetre.ChangerLimite(1, 2);  // unchanged: not signalled
  EXPECT_EQ(e.Donnees.Modifications, 2u);
  EXPECT_EQ(e.Fenetre.LimiteHebdomadaire, 23);
  EXPECT_EQ(e.Fenetre.TexteLimiteSemaine(true), fpmTraduit("FicPoidsMaLimiteSemaineCourt") + "23");
  EXPECT_EQ(e.Fenetre.ItemsLimite(2).size(), 41u);
  EXPECT_EQ(e.Fenetre.ItemsLimite(0).front(), fpmTraduit("FicPoidsMaAucune"));
  EXPECT_EQ(e.Fenetre.IndexLimite(1), 2);
  // Consultation: the limits are disabled and a change writes nothing.
  e.Donnees.Consultation = true;
  EXPECT_FALSE(e.Fenetre.LimitesActives());
  e.Fenetre.ChangerLimite(0, 5);
  EXPECT_EQ(e.Donnees.LimitesLues.LimiteMatin, 3);
}

TEST(FenetrePoidsMatieres, ChoisirUnPoidsPasseALaMatiereSuivante) {
  TEcolePoids e;
  const std::uint32_t a = e.Classe("6A");
  for (std::uint32_t m : {1u, 2u, 3u}) {
    e.Matiere(m, "C" + std::to_string(m), "L" + std::to_string(m), m);
    e.Cours(a, m, 2, 1);
  }
  e.Fenetre.Entrer();
  const std::uint32_t classe[] = {0};
  e.Fenetre.SelectionnerClasses(classe);
  ASSERT_EQ(e.MatieresListees(), (std::vector<std::uint32_t>{1, 2, 3}));

  const std::uint32_t premiere[] = {0};
  e.Fenetre.SelectionnerMatieres(premiere, false);
  EXPECT_FALSE(e.Fenetre.ChoixOuvert);  // not over the weight column
  e.Fenetre.SelectionnerMatieres(premiere, true);
  ASSERT_TRUE(e.Fenetre.ChoixOuvert);
  EXPECT_FALSE(e.Fenetre.ValiderChoixActif);
  const std::uint32_t six[] = {6};
  e.Fenetre.SelectionnerPoids(six);
  EXPECT_EQ(e.Fenetre.PoidsChoisi, 5u);
  EXPECT_TRUE(e.Fenetre.ValiderChoixActif);
  EXPECT_FALSE(e.Fenetre.ValiderChoix());  // the next subject, the chooser open
  EXPECT_EQ(e.Regles.Poids.at({a, 1}), 5u);
  EXPECT_TRUE(e.Fenetre.ChoixOuvert);
  EXPECT_EQ(e.Fenetre.LignesMatieres, std::vector<std::uint32_t>{1});
  EXPECT_EQ(e.Fenetre.MatieresSelectionnees, std::vector<std::uint32_t>{2});
  EXPECT_EQ(e.Fenetre.TexteClasse(0, 2), "7");  // the selected class's load computed again: 2 x 5 + 2 + 2 steps

  const std::uint32_t derniere[] = {2};
  e.Fenetre.SelectionnerMatieres(derniere, true);
  EXPECT_TRUE(e.Fenetre.ValiderChoix());  // the last row: the chooser closes
  EXPECT_EQ(e.Regles.Poids.at({a, 3}), 5u);
  EXPECT_FALSE(e.Fenetre.ChoixOuvert);
  EXPECT_TRUE(e.Fenetre.LignesMatieres.empty());
  EXPECT_TRUE(e.Fenetre.MatieresSelectionnees.empty());

  // No weight chosen writes nothing; in consultation the chooser does not open.
  e.Fenetre.SelectionnerMatieres(premiere, true);
  e.Fenetre.SelectionnerPoids({});
  EXPECT_EQ(e.Fenetre.PoidsChoisi, PoidsAucunChoisi);
  EXPECT_FALSE(e.Fenetre.ValiderChoix());
  EXPECT_EQ(e.Regles.Poids.at({a, 1}), 5u);
  e.Fenetre.SelectionnerMatieres({}, true);
  EXPECT_FALSE(e.Fenetre.ChoixOuvert);
  e.Donnees.Consultation = true;
  e.Fenetre.SelectionnerMatieres(premiere, true);
  EXPECT_FALSE(e.Fenetre.ChoixOuvert);
}

TEST(FenetrePoidsMatieres, TrisDesMatieres) {
  TEcolePoids e;
  const std::uint32_t a = e.Classe("6A");
  e.Matiere(1, "ZZ", "Anglais", 0);
  e.Matiere(2, "AA", "Histoire", 1);
  e.Matiere(3, "MM", "Chimie", 2);
  e.Cours(a, 1, 2, 3);
  e.Cours(a, 2, 6, 1);
  e.Cours(a, 3, 4, 3);
  e.Fenetre.Entrer();
  const std::uint32_t classe[] = {0};
  e.Fenetre.SelectionnerClasses(classe);
  const std::uint32_t deuxieme[] = {1};
  e.Fenetre.SelectionnerMatieres(deuxieme, false);
  const std::uint32_t choisie = e.Fenetre.MatieresSelectionnees.at(0);
  struct {
    std::uint8_t Colonne;
    std::vector<std::uint32_t> Ordre;
  } const cas[] = {
      {1, {1, 2, 3}},  // colour
      {2, {1, 2, 3}},  // code rank as given
      {3, {1, 2, 3}},  // label rank
      {4, {1, 3, 2}},  // largest weight first, then label: Anglais, Chimie
      {5, {2, 3, 1}},  // longest first
      {6, {3, 1, 2}} /* weighted: 12, 6, 6 */,
  };
  for (const auto& c : cas) {
    e.Fenetre.TrierColonne(c.Colonne);
    EXPECT_EQ(e.MatieresListees(), c.Ordre) << int(c.Colonne);
    EXPECT_EQ(e.Fenetre.ModeTriMatieres, c.Colonne);
    // The selection follows its subject.
    ASSERT_EQ(e.Fenetre.LignesMatieres.size(), 1u);
    EXPECT_EQ(e.Fenetre.ListeMatieres()[e.Fenetre.LignesMatieres[0]].Matiere, choisie);
  }
}

TEST(FenetrePoidsMatieres, GenresDeRafraichissement) {
  TEcolePoids e;
  e.Parametres.Regles.LimiteMatin = 1;
  e.Parametres.Regles.LimiteApMidi = 1;
  const std::uint32_t a = e.Classe("6A");
  e.Cours(a, 1, 4, 2);
  e.Fenetre.Entrer();
  ASSERT_EQ(e.Fenetre.ListeClasses().size(), 1u);
  EXPECT_EQ(e.Fenetre.ListeClasses()[0].ChargeHebdomadaire, 8u);
  EXPECT_EQ(e.Fenetre.CouleurCharge(0, true, 7), 0xFFFFFFu);
  EXPECT_EQ(e.Fenetre.CouleurCharge(0, false, 7), 7u);
  std::uint32_t charge = 0;
  EXPECT_TRUE(e.Fenetre.ChargeAffichee(a, charge));

  // A limit change (kind 1) keeps the load shown and compares it with the capacity again.
  e.Cours(a, 2, 6, 10);
  e.Parametres.Regles.LimiteMatin = e.Parametres.Regles.LimiteApMidi = 0;
  e.Parametres.Regles.LimiteMaximale = 0;
  e.Fenetre.RafraichirFenetrePoids(1);
  EXPECT_EQ(e.Fenetre.ListeClasses()[0].ChargeHebdomadaire, 8u);
  EXPECT_EQ(e.Fenetre.ListeClasses()[0].Depassement, 1u);
  EXPECT_EQ(e.Fenetre.CouleurCharge(0, true, 7), CouleurDepassementPoids);
  // Kind 0 recomputes only the selected classes, kind 3 every class; a new class is listed
  // whatever its number.
  e.Fenetre.RafraichirFenetrePoids(0);
  EXPECT_EQ(e.Fenetre.ListeClasses()[0].ChargeHebdomadaire, 8u);
  const std::uint32_t b = e.Classe("1B");
  e.Cours(b, 1, 2, 1);
  e.Donnees.Cours = 701;  // above 700 courses: under the waiting window
  e.Fenetre.Actualiser();
  EXPECT_EQ(e.NomsListes(), (std::vector<std::string>{"1B", "6A"}));
  EXPECT_EQ(e.Fenetre.ListeClasses()[1].ChargeHebdomadaire, 68u);
  EXPECT_EQ(e.Donnees.Patiences, std::vector<std::string>{fpmTraduit("WinPoidsMaTraitementEnCours")});

  // The upkeep refreshes through the display (kind 2): only the classes it touched.
  e.Regles.Poids[{a, 1}] = 3;
  TCoursMoteur nouveau = essai::CoursRegle(0, 2);
  nouveau.Matiere = 3;
  const std::uint32_t c = e.Ecole.AjouterCours(nouveau);
  e.Ecole.Lier(c, GenreMoteurClasse, b);
  const std::uint32_t liste[] = {c};
  e.Poids.MettreAJourRelationsDesCours(liste, false, {});
  EXPECT_EQ(e.Fenetre.ListeClasses()[0].ChargeHebdomadaire, 4u);
  EXPECT_EQ(e.Fenetre.ListeClasses()[1].ChargeHebdomadaire, 68u);
  e.Fenetre.ToutSelectionnerClasses();
  EXPECT_EQ(e.Fenetre.ClassesSelectionnees, (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(e.Fenetre.LignesClasses, (std::vector<std::uint32_t>{0, 1}));
  EXPECT_EQ(e.MatieresListees().size(), 3u);

  // Left: the tables go, refreshes do nothing and the logic no longer asks the display.
  e.Fenetre.Sortir();
  EXPECT_FALSE(e.Fenetre.FenetrePoidsActive());
  EXPECT_TRUE(e.Fenetre.ListeClasses().empty());
  e.Fenetre.Actualiser();
  EXPECT_TRUE(e.Fenetre.ListeClasses().empty());
  TTableauSemaines t{};
  e.Poids.PoidsClasseParJour(a, 0, 0, t, {}, 1);
  EXPECT_EQ(t[0], 0);
}

TEST(FenetrePoidsMatieres, PlusGrandPoids) {
  EXPECT_EQ(TFenetrePoidsMatieres::PlusGrandPoids(0), -1);
  EXPECT_EQ(TFenetrePoidsMatieres::PlusGrandPoids(1), 0);
  EXPECT_EQ(TFenetrePoidsMatieres::PlusGrandPoids((1 << 3) | (1 << 10)), 10);
}

// ---- Over a real base: the base's engine, its relations and settings.

class FenetrePoidsMatieresBase : public BaseMatieresClasses {
 protected:
  std::uint32_t ClasseNommee(const std::string& nom) {
    TypeClasse c;
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, 16, nom);
    return Ajouter(GenreTableClasse, &c);
  }
};

TEST_F(FenetrePoidsMatieresBase, LesPoidsEtLesLimitesPassentParLesOrdres) {
  const std::uint32_t a = ClasseNommee("6A"), b = ClasseNommee("5B");
  const std::uint32_t maths = Matiere("Maths"), francais = Matiere("Français");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TRelationClasseMatiere::Creer(base, a, maths, 4, &r));
  ASSERT_TRUE(TRelationClasseMatiere::Creer(base, b, francais, 2, &r));
  std::string erreur;
  TContexteEvaluation* moteur = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteur, nullptr) << erreur;
  TMatieresMoteurBase& m = *moteur->MatieresMoteur();
  TDonneesFenetrePoidsBase donnees(contexte, 0);
  TFenetrePoidsMatieres fenetre(m.Poids, m.Relations, m.Source, moteur->Parametres(), donnees);
  fenetre.Entrer();
  std::vector<std::string> noms;
  for (const TClassePoids& c : fenetre.ListeClasses()) noms.push_back(c.Nom);
  EXPECT_EQ(noms, (std::vector<std::string>{"5B", "6A"}));
  TMatiereAffichee lue;
  ASSERT_TRUE(donnees.LireMatiere(maths, lue));
  EXPECT_EQ(lue.Libelle, "Maths");
  TMatiereAffichee autre;
  ASSERT_TRUE(donnees.LireMatiere(francais, autre));
  EXPECT_LT(autre.RangLibelle, lue.RangLibelle);
  EXPECT_TRUE(donnees.ClasseAffichable(a, MotAnnee));
  EXPECT_FALSE(donnees.ClasseAffichable(999, MotAnnee));

  // A weight chosen for the class and subject goes through the relation's order.
  const std::uint32_t classes[] = {a}, matieres[] = {maths};
  m.Poids.AffecterPoids(7, classes, matieres);
  EXPECT_EQ(TRelationClasseMatiere::Poids(base, a, maths), 7u);
  // A limit through the school parameters' order, signalled once.
  std::uint32_t signaux = 0;
  donnees.SignalerModificationBase = [&] { ++signaux; };
  fenetre.ChangerLimite(0, 3);
  fenetre.ChangerLimite(0, 3);
  EXPECT_EQ(donnees.Limites().LimiteMatin, 3);
  EXPECT_EQ(signaux, 1u);
  // The engine's weights read the new limit at once, and a new engine reads it from the base.
  EXPECT_EQ(moteur->Parametres().Regles.LimiteMatin, 3);
  TParametresGrilleMoteur relus;
  ASSERT_TRUE(LireParametresMoteur(contexte, 0, relus));
  EXPECT_EQ(relus.Regles.LimiteMatin, 3);

  // Consultation: the order path refuses both, whatever the display enables.
  base->DefinirModeOuverture(GOF_LectureSeule);
  EXPECT_TRUE(donnees.ModeConsultation());
  EXPECT_FALSE(fenetre.LimitesActives());
  m.Poids.AffecterPoids(2, classes, matieres);
  EXPECT_EQ(TRelationClasseMatiere::Poids(base, a, maths), 7u);
  EXPECT_FALSE(donnees.ModifierLimite(1, 2));
  EXPECT_EQ(donnees.Limites().LimiteApMidi, 0);
  base->DefinirModeOuverture(0);
  fenetre.Sortir();
  LibererMoteurBase(contexte, 0);
}

}  // namespace brevanor::test
