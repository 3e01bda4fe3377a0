// The softening form without its form, over the standard softening set of a base (its setters
// run the softening orders): the rows present, the values offered, the lock and the subject
// choice, the margin writes, the switch, the standard values and the maximum per resource;
// then the subject choice window: its tables, states, toggles and sorts.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/OutilsAssouplissements.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/ParametresContraintes.h"
#include "engine/models/ModeleAssouplissements.h"
#include "kernel/Traduire.h"
#include "netbase/ContexteApplication.h"

namespace brevanor::test {

namespace {

using BA = BoiteAssouplissement;

std::string massTraduit(const char* cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

// Base 0 of a context holds the school's standard softening set.
struct TBaseAssouplieMass {
  TContexteApplication Application;
  essai::TEcoleAssouplie Ecole;
  TJeuDAssouplissements* Jeu = nullptr;
  TBaseAssouplieMass() {
    TContexteEvaluation* e = CreerContexteEvaluation(Application, 0, Ecole.Parametres, Ecole.Ecole);
    Ecole.Jeu->LierALaBase(&Application, 0);
    Jeu = Ecole.Jeu.get();
    e->DefinirAssouplissements(std::move(Ecole.Jeu));
  }
  ~TBaseAssouplieMass() { LibererContexteEvaluation(Application, 0); }
  // The softening of the standard set at that rank (1 to 11).
  TAssouplissement& No(std::size_t rang) { return *Jeu->AssouplissementNo(rang - 1); }
};

// Half-hour steps; the families present are chosen by type.
class TFauxDonneesMass : public IDonneesAssouplissements {
 public:
  std::set<std::uint8_t> TypesPresents{4, 12, 13, 14, 15, 21, 33};
  std::set<std::uint8_t> TypesAvecRelations;
  bool Violations = true;
  std::int32_t Modifications = 0;
  bool ViolationsEnregistrees() override { return Violations; }
  bool ContraintesPresentes(const TLigneContrainte& l) override { return TypesPresents.contains(l.Type); }
  std::uint32_t PasParHeure() override { return 2; }
  std::string TexteNombreDePas(std::uint32_t pas) override {
    const std::uint32_t minutes = pas * 30;
    return std::to_string(minutes / 60) + "h" + (minutes % 60 < 10 ? "0" : "") + std::to_string(minutes % 60);
  }
  bool ExisteRelationsAssouplissementType(std::uint8_t type) override { return TypesAvecRelations.contains(type); }
  void SignalerModification() override { ++Modifications; }
  std::string TexteAide(const std::string& sujet) override { return "aide " + sujet; }
  void OuvrirAide(const std::string& sujet) override { AideOuverte = sujet; }
  std::string AideOuverte;
};

std::vector<std::string> massTextes(const TBoiteValeursAssouplissement& b) {
  std::vector<std::string> t;
  for (const auto& e : b.Entrees) t.push_back(e.first);
  return t;
}

std::int32_t massLigne(const TModeleAssouplissements& m, std::uint8_t type, std::uint8_t genre) {
  for (std::size_t i = 0; i < m.LignesContraintes.size(); ++i)
    if (m.LignesContraintes[i].Type == type && m.LignesContraintes[i].Genre == genre) return static_cast<std::int32_t>(i);
  return -1;
}

}  // namespace

TEST(ModeleAssouplissements, LignesEtValeursOffertes) {
  TBaseAssouplieMass base;
  TFauxDonneesMass donnees;
  TModeleAssouplissements f(*base.Jeu, donnees);
  // The rows in the form's order, the shortened days left out (no such constraint).
  std::vector<std::pair<int, int>> lignes;
  for (const TLigneContrainte& l : f.LignesContraintes) lignes.emplace_back(l.Type, l.Genre);
  EXPECT_EQ(lignes, (std::vector<std::pair<int, int>>{{15, 2}, {14, 2}, {21, 2}, {4, 0}, {4, 2}, {13, 0}, {13, 2},
                                                      {12, 0}, {33, 2}}));
  EXPECT_TRUE(f.RadioAvecAssoupActif);
  // Half-hour steps: six durations; the weights store whole hours.
  const std::vector<std::string> durees{"0h30", "1h00", "1h30", "2h00", "2h30", "3h00"};
  EXPECT_EQ(massTextes(f.Boite(BA::MaxHProf)), durees);
  EXPECT_EQ(massTextes(f.Boite(BA::MaxHMat)), durees);
  EXPECT_EQ(f.Boite(BA::MaxHClasse).Entrees.back().second, 6);
  EXPECT_EQ(f.Boite(BA::PoidsPedag).Entrees,
            (std::vector<std::pair<std::string, std::int32_t>>{{"1 " + massTraduit("FicAssouplissementPoint"), 2},
                                                               {"2 " + massTraduit("FicAssouplissementPoints"), 4},
                                                               {"3 " + massTraduit("FicAssouplissementPoints"), 6}}));
  EXPECT_EQ(massTextes(f.Boite(BA::IncompMat))[0], "1 " + massTraduit("FicAssouplissementFois"));
  EXPECT_EQ(massTextes(f.Boite(BA::SuccMat))[1], "2 " + massTraduit("FicAssouplissementFoiss"));
  EXPECT_EQ(massTextes(f.Boite(BA::DJTClasse2)), (std::vector<std::string>{"0", "1", "2", "3"}));
  EXPECT_EQ(massTextes(f.Boite(BA::PLG)), (std::vector<std::string>{"1", "2", "3"}));
  // The maximum per resource offers at least as many as there are rows.
  EXPECT_EQ(f.ComboMaxContraintes.Entrees.size(), 9u);
  EXPECT_TRUE(f.ComboMaxContraintes.Active);
  // The panels' texts and the help.
  EXPECT_EQ(TModeleAssouplissements::TextesPanneau(6),
            (std::vector<std::string>{massTraduit("FicAssouplissementsDemiJourneeTravClasse"),
                                      massTraduit("FicAssouplissementsDemiJourneeTrav1Classe"),
                                      massTraduit("FicAssouplissementsDemiJourneeTrav2Classe"),
                                      massTraduit("FicAssouplissementsDemiJourneeTrav3Classe")}));
  EXPECT_EQ(TModeleAssouplissements::TextesPanneau(10).size(), 3u);
  // The worked half-days take two boxes; the subject softenings a "préciser" button.
  EXPECT_EQ(TModeleAssouplissements::BoitesPanneau(6), (std::vector<BA>{BA::DJTClasse1, BA::DJTClasse2}));
  EXPECT_EQ(TModeleAssouplissements::BoitesPanneau(10), std::vector<BA>{BA::PoidsPedag});
  EXPECT_TRUE(TModeleAssouplissements::BoitesPanneau(11).empty());
  EXPECT_EQ(TModeleAssouplissements::TypePreciserPanneau(1), 14);
  EXPECT_EQ(TModeleAssouplissements::TypePreciserPanneau(2), 21);
  EXPECT_EQ(TModeleAssouplissements::TypePreciserPanneau(3), 0);
  EXPECT_EQ(TModeleAssouplissements::TextesPanneau(0).back(), massTraduit("FicAssouplissementsIncompMat3"));
  EXPECT_EQ(f.BulleAide, "aide MficheAssouplirLesContraintes");
  f.BoutonAideAssouplissementClick();
  EXPECT_EQ(donnees.AideOuverte, "MficheAssouplirLesContraintes");
  // A base without softenable constraints: no row, no softening offered.
  donnees.TypesPresents.clear();
  TModeleAssouplissements vide(*base.Jeu, donnees);
  EXPECT_TRUE(vide.LignesContraintes.empty());
  EXPECT_FALSE(vide.RadioAvecAssoupActif);
  EXPECT_FALSE(vide.ComboMaxContraintes.Active);
}

TEST(ModeleAssouplissements, SeuilDesPoidsPedagogiquesArrondiALHeure) {
  TBaseAssouplieMass base;
  TFauxDonneesMass donnees;
  base.No(9).EcrireSeuils(3, 0);
  base.No(9).EcrireActif(true);
  base.Jeu->AvecAssouplissement = true;
  TModeleAssouplissements f(*base.Jeu, donnees);
  f.ActualiserAssouplissements();
  EXPECT_EQ(base.No(9).Seuil(), 4);  // raised to two hours and stored
  EXPECT_EQ(f.Boite(BA::PoidsPedag).Selection, 1);
  const std::int32_t ligne = massLigne(f, 33, 2);
  EXPECT_EQ(f.LibelleLigne(static_cast<std::size_t>(ligne)),
            massTraduit("FicAssouplissementsPoidsPedag") + " (2 " + massTraduit("FicAssouplissementPoints") + ")");
  EXPECT_FALSE(f.Verrou(static_cast<std::size_t>(ligne)));
}

TEST(ModeleAssouplissements, VerrouEtChoixDesMatieres) {
  TBaseAssouplieMass base;
  TFauxDonneesMass donnees;
  base.Jeu->AvecAssouplissement = true;
  std::vector<int> familles;
  TModeleAssouplissements f(*base.Jeu, donnees, [&](std::uint8_t fam) { familles.push_back(fam); });
  f.ActualiserAssouplissements();
  const auto incomp = static_cast<std::size_t>(massLigne(f, 15, 2));
  EXPECT_TRUE(f.Verrou(incomp));
  // No subject chosen: the softening stays inactive, its lock drawn.
  f.BasculerAssouplissement(incomp);
  EXPECT_EQ(familles, std::vector<int>{7});
  EXPECT_FALSE(base.No(7).Actif());
  EXPECT_TRUE(f.Verrou(incomp));
  // With a relation of the type it becomes active with its standard values, and the text shows them.
  donnees.TypesAvecRelations = {15};
  f.BasculerAssouplissement(incomp);
  EXPECT_TRUE(base.No(7).Actif());
  EXPECT_FALSE(f.Verrou(incomp));
  f.ListeContraintesSurSelection(static_cast<std::int32_t>(incomp));
  EXPECT_TRUE(f.PanneauActif);
  EXPECT_EQ(f.LibelleLigne(incomp), massTraduit("FicAssouplissementsIncompMat") + " (1 " +
                                        massTraduit("FicAssouplissementFois") + ")");
  // The same lock switches it off again; a teacher's softening asks no subject.
  f.BasculerAssouplissement(incomp);
  EXPECT_FALSE(base.No(7).Actif());
  const auto plg = static_cast<std::size_t>(massLigne(f, 12, 0));
  f.BasculerAssouplissement(plg);
  EXPECT_TRUE(base.No(3).Actif());
  EXPECT_EQ(familles.size(), 2u);
  // "Préciser" of the subject maximum hours: a choice leaving no relation switches it off.
  base.No(8).SetActif(true);
  f.ButtonParMatiereClick(21);
  EXPECT_EQ(familles.back(), 48);
  EXPECT_FALSE(base.No(8).Actif());
  // A double click on an active subject row asks again; successions ask for family 8.
  base.No(6).SetActif(true);
  f.ListeContraintesSurSelection(massLigne(f, 14, 2));
  f.ListeContraintesDblClick();
  EXPECT_EQ(familles.back(), 8);
  EXPECT_FALSE(base.No(6).Actif());
  EXPECT_EQ(donnees.Modifications, 6);
}

TEST(ModeleAssouplissements, MargesEcritesParLesOrdres) {
  TBaseAssouplieMass base;
  TFauxDonneesMass donnees;
  base.Jeu->AvecAssouplissement = true;
  base.No(4).SetActif(true);  // teachers' worked half-days
  base.No(4).SetSeuilPlus(1, 0);
  base.No(1).SetActif(true);  // teachers' maximum hours
  TModeleAssouplissements f(*base.Jeu, donnees);
  const std::int32_t djt = massLigne(f, 13, 0);
  f.ListeContraintesSurSelection(djt);
  EXPECT_EQ(f.PanneauCourant, 5);
  EXPECT_EQ(f.Boite(BA::DJT1).Selection, 1);
  // The afternoon box keeps the morning's value.
  f.ComboValeurChange(BA::DJT2, 2);
  EXPECT_EQ(base.No(4).Seuil(0), 1);
  EXPECT_EQ(base.No(4).Seuil(1), 2);
  f.ComboValeurChange(BA::DJT1, 3);
  EXPECT_EQ(base.No(4).Seuil(0), 3);
  EXPECT_EQ(base.No(4).Seuil(1), 2);
  EXPECT_EQ(f.LibelleLigne(static_cast<std::size_t>(djt)), massTraduit("FicAssouplissementsDemiJourneeTrav") + " (3,2)");
  // A box of another panel changes nothing of this row.
  const std::int8_t standard = base.No(1).Seuil();
  f.ComboValeurChange(BA::MaxHProf, 5);
  EXPECT_EQ(base.No(1).Seuil(), standard);
  f.ListeContraintesSurSelection(massLigne(f, 4, 0));
  f.ComboValeurChange(BA::MaxHProf, 5);
  EXPECT_EQ(base.No(1).Seuil(), 6);
  // The inactive softening's panel is disabled; no row shows the panel without selection.
  f.ListeContraintesSurSelection(massLigne(f, 4, 2));
  EXPECT_FALSE(f.PanneauActif);
  EXPECT_FALSE(f.Boite(BA::MaxHClasse).Active);
  f.ListeContraintesSurSelection(-1);
  EXPECT_EQ(f.PanneauCourant, PanneauSansSelection);
  // The maximum of softened constraints per resource, and the standard values.
  f.ComboMaxContraintesChange(2);
  EXPECT_EQ(base.Jeu->NbMaxContraintesAssoupliesParRessource(), 3u);
  f.BtnValeursStandardsClick();
  EXPECT_EQ(base.No(4).Seuil(0), 1);
  EXPECT_EQ(base.No(1).NbViolationsAutoriseesParRessource(), 1);
}

TEST(ModeleAssouplissements, InterrupteurDuJeu) {
  TBaseAssouplieMass base;
  TFauxDonneesMass donnees;
  base.Jeu->AvecAssouplissement = true;
  donnees.Violations = false;  // no violation records: the set is switched off at creation
  TModeleAssouplissements f(*base.Jeu, donnees);
  EXPECT_FALSE(base.Jeu->AvecAssouplissement);
  f.ActualiserAssouplissements();
  EXPECT_TRUE(f.MemoVisible);
  EXPECT_FALSE(f.ListeVisible);
  EXPECT_FALSE(f.BtnValeursStandardsVisible);
  EXPECT_EQ(f.PanneauCourant, PanneauAucun);
  f.ActiverAssoupSurClick(true);
  EXPECT_TRUE(base.Jeu->AvecAssouplissement);
  EXPECT_TRUE(f.RadioAvecAssoup && f.ListeVisible && f.BtnValeursStandardsVisible);
  EXPECT_FALSE(f.MemoVisible);
  EXPECT_EQ(f.PanneauCourant, PanneauSansSelection);
  f.ActiverAssoupSurClick(false);
  EXPECT_FALSE(base.Jeu->AvecAssouplissement);
  EXPECT_EQ(donnees.Modifications, 2);
}

// Each row of the form shows for the summary's flags of its own family, and for no other.
TEST(ModeleAssouplissements, FamillesPresentesSelonLesContraintesUtilisees) {
  struct Cas {
    std::uint16_t Drapeaux;
    std::uint8_t GenresMatiere;
    std::vector<std::pair<int, int>> Lignes;
  };
  const Cas cas[] = {
      {0, 0, {}},
      {0, 0x01, {{15, 2}}},
      {0, 0x04, {{15, 2}}},
      {0, 0x08, {{14, 2}}},
      {0, 0x10, {{21, 2}}},
      {0, 0x20, {{21, 2}}},
      {0, 0x40, {}},  // kind 6: none
      {CU_MaxHeuresDemiJourEnseignant, 0, {{4, 0}}},
      {CU_MaxHeuresJourClasse, 0, {{4, 2}}},
      {CU_DemiJourneesEnseignant, 0, {{13, 0}}},
      {CU_DemiJourneesClasse, 0, {{13, 2}}},
      {CU_DemiJoursLibresEnseignant, 0, {{12, 0}}},
      {CU_JoursLibresEnseignant, 0, {{12, 0}}},
      {CU_JoursEcourtesEnseignant, 0, {{54, 0}}},
      {CU_JoursEcourtesClasse, 0, {{54, 2}}},
      {CU_PoidsDemiJour, 0, {{33, 2}}},
      {CU_PoidsJour | CU_MaxHeuresJourEnseignant, 0x08, {{14, 2}, {4, 0}, {33, 2}}},
  };
  for (const Cas& c : cas) {
    TypeContraintesUtilisees u;
    u.Drapeaux = c.Drapeaux;
    u.GenresContraintesMatiere = c.GenresMatiere;
    std::vector<std::pair<int, int>> lignes;
    for (const TLigneContrainte& l : LignesAssouplissementsConnues())
      if (FamillePresente(u, l)) lignes.emplace_back(l.Type, l.Genre);
    EXPECT_EQ(lignes, c.Lignes) << c.Drapeaux << " " << int(c.GenresMatiere);
  }
}

// A cancelled form puts the set back as it found it, through the softenings' orders; a form
// that changed nothing writes nothing.
TEST(ModeleAssouplissements, AnnulerRemetLeJeuCommeALOuverture) {
  TBaseAssouplieMass base;
  TFauxDonneesMass donnees;
  base.Jeu->AvecAssouplissement = true;
  base.No(1).SetActif(true);
  base.No(1).SetSeuilPlus(2, 0);
  const TEtatJeuAssouplissements avant = EtatJeuAssouplissements(*base.Jeu);
  {
    TModeleAssouplissements f(*base.Jeu, donnees);
    f.ActualiserAssouplissements();
    f.Annuler();
    EXPECT_EQ(donnees.Modifications, 0);
  }
  TModeleAssouplissements f(*base.Jeu, donnees);
  f.ActualiserAssouplissements();
  f.BasculerAssouplissement(static_cast<std::size_t>(massLigne(f, 4, 0)));  // teachers' hours off
  f.BasculerAssouplissement(static_cast<std::size_t>(massLigne(f, 12, 0)));  // free slots on
  f.ListeContraintesSurSelection(massLigne(f, 13, 0));
  f.BasculerAssouplissement(static_cast<std::size_t>(massLigne(f, 13, 0)));
  f.ComboValeurChange(BA::DJT2, 3);
  f.ComboMaxContraintesChange(4);
  f.BtnValeursStandardsClick();
  f.ActiverAssoupSurClick(false);
  ASSERT_NE(EtatJeuAssouplissements(*base.Jeu), avant);
  const std::int32_t modifications = donnees.Modifications;
  f.Annuler();
  EXPECT_EQ(EtatJeuAssouplissements(*base.Jeu), avant);
  EXPECT_EQ(f.EtatInitial(), avant);
  EXPECT_TRUE(f.RadioAvecAssoup);
  EXPECT_EQ(donnees.Modifications, modifications + 1);
  // Without violation records the form switched the set off: cancelled, it is on again.
  donnees.Violations = false;
  TModeleAssouplissements sans(*base.Jeu, donnees);
  EXPECT_FALSE(base.Jeu->AvecAssouplissement);
  sans.Annuler();
  EXPECT_TRUE(base.Jeu->AvecAssouplissement);
}

namespace {

// Classes 1 "6B", 2 "6A", 3 and 4; subjects 10 maths, 11 French, 12 English, 13 history.
class TFauxMatieresMass : public IDonneesAssouplissementMatieres {
 public:
  std::set<std::tuple<std::uint8_t, std::uint32_t, std::uint32_t>> Relations;  // type, class, subject
  std::vector<std::string> Ordres;
  bool Refuser = false;
  std::vector<TContrainteMatiereFenetre> ContraintesMatieresClasses() override {
    return {{1, 10, 11, 15}, {2, 10, 12, 17}, {3, 13, 13, 14}, {4, 12, 13, 16}, {1, 10, 11, 19}};
  }
  bool MatiereDeClasse(std::uint32_t classe, std::uint32_t) override { return classe != 4; }
  std::string NomClasse(std::uint32_t classe) override {
    return classe == 1 ? "6B" : classe == 2 ? "6A" : "Classe au nom trop long " + std::to_string(classe);
  }
  std::string CodeMatiere(std::uint32_t m) override {
    return std::map<std::uint32_t, std::string>{{10, "MATHS"}, {11, "FRANCAIS"}, {12, "ANG"}, {13, "HG"}}[m];
  }
  std::string LibelleMatiere(std::uint32_t m) override {
    return std::map<std::uint32_t, std::string>{{10, "Mathématiques"}, {11, "Français"}, {12, "Anglais"},
                                                {13, "Histoire"}}[m];
  }
  bool ExisteRelation(std::uint8_t type, std::uint8_t genre, std::uint32_t classe, std::uint32_t matiere) override {
    EXPECT_EQ(genre, 2);
    return Relations.contains({type, classe, matiere});
  }
  bool ModifierRelation(std::uint8_t type, std::uint8_t, std::uint32_t classe, std::uint32_t matiere,
                        bool present) override {
    if (Refuser) return false;
    if (present)
      Relations.insert({type, classe, matiere});
    else
      Relations.erase({type, classe, matiere});
    return true;
  }
  void SoftenerPourTous(std::uint32_t classe, std::uint32_t matiere, const std::vector<std::uint8_t>& types) {
    for (std::uint8_t t : types) Relations.insert({t, classe, matiere});
  }
};

std::vector<std::uint32_t> massMatieres(const TModeleAssouplissementParMatiere& m) {
  std::vector<std::uint32_t> v;
  for (const TMatiereChoix& x : m.ListeMatieres) v.push_back(x.Matiere);
  return v;
}

}  // namespace

TEST(ModeleAssouplissementParMatiere, TypesDesFamilles) {
  TFauxMatieresMass donnees;
  EXPECT_EQ(TModeleAssouplissementParMatiere(donnees, 7).TypesConcernes(),
            (std::vector<std::uint8_t>{15, 16, 17, 18, 19}));
  EXPECT_EQ(TModeleAssouplissementParMatiere(donnees, 8).TypesConcernes(), std::vector<std::uint8_t>{14});
  EXPECT_EQ(TModeleAssouplissementParMatiere(donnees, 48).TypesConcernes(),
            (std::vector<std::uint8_t>{21, 22, 23, 24, 25, 26, 27, 28}));
  EXPECT_TRUE(TypesDeFamille(6).empty());
  EXPECT_EQ(FamillesDuType(18), 7);
  EXPECT_EQ(FamillesDuType(25), 48);
  EXPECT_EQ(FamillesDuType(33), 0);
}

TEST(ModeleAssouplissementParMatiere, EtatsEtBascule) {
  TFauxMatieresMass donnees;
  TModeleAssouplissementParMatiere f(donnees, 7);
  f.Montrer();
  // The classes of the incompatibilities, by name; class 4's constraint is not on its subjects,
  // class 3's is a succession.
  ASSERT_EQ(f.ListeClasses.size(), 2u);
  EXPECT_EQ(f.ListeClasses[0].Nom, "6A");
  EXPECT_TRUE(f.ListeMatieres.empty());
  EXPECT_EQ(f.Matiere(13), nullptr);
  EXPECT_EQ(f.Matiere(11)->Code, "FRANCA");  // cut to 6 characters
  // Class 1 softens maths for every type of the family, class 2 does not: a grey check.
  donnees.SoftenerPourTous(1, 10, f.TypesConcernes());
  f.SelectionnerClasses({1, 2});
  EXPECT_EQ(massMatieres(f), (std::vector<std::uint32_t>{12, 11, 10}));  // by label
  EXPECT_EQ(f.Matiere(10)->Etat, 3);
  EXPECT_EQ(f.Matiere(11)->Etat, 1);
  EXPECT_EQ(f.NombreCochees, 1);
  // A click softens it for both (green), another one for none.
  f.BasculerMatiere(10);
  EXPECT_EQ(f.Matiere(10)->Etat, 2);
  EXPECT_TRUE(donnees.Relations.contains({17, 2, 10}));
  EXPECT_EQ(f.NombreCochees, 1);
  f.BasculerMatiere(11);
  EXPECT_EQ(f.Matiere(11)->Etat, 2);
  EXPECT_EQ(f.NombreCochees, 2);
  f.BasculerMatiere(10);
  EXPECT_EQ(f.Matiere(10)->Etat, 1);
  EXPECT_EQ(f.NombreCochees, 1);
  EXPECT_FALSE(donnees.Relations.contains({15, 1, 10}));
  // Only class 2: its subjects only.
  f.SelectionnerClasses({2});
  EXPECT_EQ(massMatieres(f), (std::vector<std::uint32_t>{12, 10}));
  // Sorted by code, then by state.
  f.SelectionnerClasses({1, 2});
  f.Trier(2);
  EXPECT_EQ(massMatieres(f), (std::vector<std::uint32_t>{12, 11, 10}));  // ANG, FRANCA, MATHS
  f.Trier(3);
  EXPECT_EQ(massMatieres(f), (std::vector<std::uint32_t>{12, 10, 11}));  // state 1, 1, then 2
}

// The subject choice over the journal: its changes reach the base's relations, and undoing
// them gives back the relations of the opening, a refused change noted nowhere.
TEST(ModeleAssouplissementParMatiere, LeJournalDefaitLesChoix) {
  TFauxMatieresMass donnees;
  donnees.SoftenerPourTous(1, 10, {15, 16, 17, 18, 19});
  const auto avant = donnees.Relations;
  TJournalRelationsAssouplissement journal(donnees);
  TModeleAssouplissementParMatiere f(journal, 7);
  f.Montrer();
  f.SelectionnerClasses({1, 2});
  f.BasculerMatiere(10);  // grey to green: class 2's relations created
  f.BasculerMatiere(11);
  f.BasculerMatiere(10);  // green to none: every relation of maths deleted
  ASSERT_NE(donnees.Relations, avant);
  const std::size_t notes = journal.NombreChangements();
  donnees.Refuser = true;
  f.BasculerMatiere(12);
  EXPECT_EQ(journal.NombreChangements(), notes);
  donnees.Refuser = false;
  EXPECT_TRUE(journal.Annuler());
  EXPECT_EQ(donnees.Relations, avant);
  EXPECT_EQ(journal.NombreChangements(), 0u);
}

}  // namespace brevanor::test
