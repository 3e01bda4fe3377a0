// The time limits of the constraints window without its form, over resources kept in memory:
// the lists offered for one or several teachers and classes, the texts they show, and the
// orders each change sends at once, inside one transaction, followed by the re-evaluation of
// every shown resource; a class part shows its class's limits and is never written.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "netbase/ContexteApplication.h"
#include "ui/displays/models/LimitesHoraires.h"

namespace brevanor {
namespace {

using L = ListeLimitesHoraires;

std::string lhtTraduit(const char* cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

// Teachers and classes by (genre, number) on a grid of D days of S steps; every order, unit or
// array, every transaction and every re-evaluation noted in order.
class TFauxLimites : public IRessourcesTempsTravail {
 public:
  std::map<std::pair<std::uint8_t, std::uint32_t>, TTempsTravailRessource> Valeurs;
  std::map<std::uint32_t, std::uint32_t> Parties;  // class part -> class
  std::vector<std::string> Journal;
  TGrilleSemaine G;
  std::function<void()> Rafraichir;

  TFauxLimites() {
    G.NombreJours = 5;
    G.PasParJour = 16;
    G.FinMatin = 8;
    G.DebutApresMidi = 8;
  }
  TGrilleSemaine Grille() override { return G; }
  std::string HeurePlace(std::uint32_t bord, std::uint32_t pas) override {
    return (bord == 0 ? "debut " : "fin ") + std::to_string(pas);
  }
  std::string TexteNombreDePas(std::uint32_t pas) override { return std::to_string(pas) + " pas"; }
  bool Lire(const TRessourceSelectionnee& r, TTempsTravailRessource& v) override {
    const auto it = Valeurs.find({r.Genre, r.Numero});
    if (it == Valeurs.end() || (r.Genre != 0 && r.Genre != 2)) return false;
    v = it->second;
    return true;
  }
  std::string Libelle(const TRessourceSelectionnee&) override { return {}; }
  bool Ecrire(std::uint8_t genre, ChampTempsTravail champ, std::span<const std::uint32_t> numeros,
              std::uint32_t valeur) override {
    std::string e = std::string(OrdreTempsTravail(genre, champ)) + "=" + std::to_string(valeur);
    for (std::uint32_t n : numeros) e += " " + std::to_string(n);
    Journal.push_back(e);
    return true;
  }
  bool EcrireUn(std::uint8_t genre, ChampTempsTravail champ, std::uint32_t numero, std::uint32_t valeur) override {
    Journal.push_back(std::string(OrdreUnitaireTempsTravail(genre, champ)) + "=" + std::to_string(valeur) + " " +
                      std::to_string(numero));
    return true;
  }
  void EnUneTransaction(const std::function<void()>& travail) override {
    Journal.push_back("debut");
    travail();
    Journal.push_back("fin");
  }
  std::uint32_t ClasseDePartie(std::uint32_t partie) override {
    const auto it = Parties.find(partie);
    return it != Parties.end() ? it->second : 0;
  }
  void ApresEcritures(std::uint8_t genre, std::span<const std::uint32_t> numeros) override {
    Journal.push_back("apres " + std::to_string(genre) + " x" + std::to_string(numeros.size()));
    if (Rafraichir) Rafraichir();
  }
  // The orders only, in order.
  std::vector<std::string> Ordres() const {
    std::vector<std::string> o;
    for (const std::string& e : Journal)
      if (e.rfind("TOrdre", 0) == 0) o.push_back(e);
    return o;
  }
};

class LimitesHoraires : public ::testing::Test {
 protected:
  TLimitesHoraires& Montrer(std::uint8_t genre, std::vector<TRessourceSelectionnee> selection) {
    Limites.Actualiser(genre, std::move(selection));
    faux.Journal.clear();
    return Limites;
  }
  TContexteApplication contexte;
  TFauxLimites faux;
  TLimitesHoraires Limites{contexte, faux};
};

TEST_F(LimitesHoraires, UnMaximumDeSixPasParJourLimiteLeMatinDeHuitPas) {
  TTempsTravailRessource t;
  t.MaxHeuresParJour = 6;
  faux.Valeurs[{0, 1}] = t;
  TLimitesHoraires& l = Montrer(0, {{0, 1}});
  // One teacher: none, then 1 to 6 steps, though the morning is 8 steps long.
  EXPECT_EQ(l.Liste(L::MaxJournee).Index, 6);
  EXPECT_EQ(l.Textes(L::MaxMatin), (std::vector<std::string>{lhtTraduit("FicMaxHrSans"), "1 pas", "2 pas", "3 pas",
                                                              "4 pas", "5 pas", "6 pas"}));
  EXPECT_EQ(l.Liste(L::MaxApresMidi).Nombre(), 7);
  // No maximum per day: the whole half-days again (16 steps: 8 and 8).
  l.Choisir(L::MaxJournee, 0);
  EXPECT_EQ(l.Liste(L::MaxMatin).Nombre(), 9);
  EXPECT_EQ(faux.Journal, (std::vector<std::string>{
                              "debut",
                              "TOrdreModifierMaxHeuresParJourProfesseur=0 1",
                              "TOrdreModifierMaxHeuresMatinProfesseur=0 1",
                              "TOrdreModifierMaxHeuresApresMidiProfesseur=0 1",
                              "fin",
                              "apres 0 x1",
                          }));
}

TEST_F(LimitesHoraires, DeuxProfesseursQuiDifferentMontrentTelQuel) {
  TTempsTravailRessource a, b;
  a.MaxHeuresParJour = 5;
  b.MaxHeuresParJour = 7;
  a.MaxHeuresMatin = 2;
  b.MaxHeuresMatin = 3;
  faux.Valeurs[{0, 1}] = a;
  faux.Valeurs[{0, 2}] = b;
  TLimitesHoraires& l = Montrer(0, {{0, 1}, {0, 2}});
  EXPECT_EQ(l.Liste(L::MaxJournee).Index, 0);
  EXPECT_EQ(l.Textes(L::MaxJournee)[0], lhtTraduit("FicMaxHrTelQuel"));
  EXPECT_EQ(l.Textes(L::MaxJournee)[1], lhtTraduit("FicMaxHrSans"));
  EXPECT_EQ(l.Liste(L::MaxApresMidi).Index, 1);  // both none: one after keep as is
  // None: 0 to both by their unit orders; the differing morning stays as it is.
  l.Choisir(L::MaxJournee, 1);
  EXPECT_EQ(faux.Ordres(), (std::vector<std::string>{
                               "TOrdreModifierMaxHeuresParJourProfesseur=0 1",
                               "TOrdreModifierMaxHeuresApresMidiProfesseur=0 1",
                               "TOrdreModifierMaxHeuresParJourProfesseur=0 2",
                               "TOrdreModifierMaxHeuresApresMidiProfesseur=0 2",
                           }));
  // Keep as is chosen again: nothing for the day.
  faux.Journal.clear();
  l.Choisir(L::MaxJournee, 0);
  for (const std::string& o : faux.Ordres()) EXPECT_EQ(o.find("MaxHeuresParJour"), std::string::npos) << o;
  EXPECT_EQ(faux.Journal.back(), "apres 0 x2");
}

TEST_F(LimitesHoraires, UneClasseSansMaximumDeMatinsEnvoieHuit) {
  TTempsTravailRessource c;
  c.MaxMatinsTravailles = 9;
  c.MaxApresMidisTravailles = 3;
  faux.Valeurs[{2, 5}] = c;
  TLimitesHoraires& l = Montrer(2, {{2, 5}});
  EXPECT_EQ(l.Liste(L::MatinsTravailles).Index, 0);
  EXPECT_EQ(l.Textes(L::MatinsTravailles)[0], lhtTraduit("FicMaxHrSans"));
  EXPECT_EQ(l.Liste(L::ApresMidisTravailles).Index, 4);
  l.Choisir(L::MatinsTravailles, 0);
  // A class has no guaranteed free days or half-days.
  EXPECT_EQ(faux.Ordres(), (std::vector<std::string>{
                               "TOrdreModifierMaxMatinsTravaillesClasse=8 5",
                               "TOrdreModifierMaxApresMidisTravaillesClasse=3 5",
                               "TOrdreModifierTravailEnDemiJourneeClasse=0 5",
                           }));
}

TEST_F(LimitesHoraires, CinqJoursOuvertsOffrentNeufDemiJourneesLibres) {
  faux.Valeurs[{0, 1}] = {};
  TLimitesHoraires& l = Montrer(0, {{0, 1}});
  EXPECT_EQ(l.Textes(L::DemiJourneesLibres),
            (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  EXPECT_EQ(l.Textes(L::JourneesLibres), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
  EXPECT_EQ(l.Textes(L::JoursEcourtesMatin), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
  EXPECT_EQ(l.Textes(L::ApresMidisTravailles),
            (std::vector<std::string>{lhtTraduit("FicMaxHrSans"), "0", "1", "2", "3", "4"}));
  // The afternoon entries end the day, then k steps before its end.
  EXPECT_EQ(l.Textes(L::HeuresEcourteesApresMidi)[0], "fin 15");
  EXPECT_EQ(l.Textes(L::HeuresEcourteesApresMidi)[1], "debut 15");
  // With several elements keep as is comes first, in the free slots' own words.
  faux.Valeurs[{0, 2}] = {};
  Montrer(0, {{0, 1}, {0, 2}});
  EXPECT_EQ(l.Textes(L::DemiJourneesLibres).size(), 11u);
  EXPECT_EQ(l.Textes(L::DemiJourneesLibres)[0], lhtTraduit("FicJoursGarantisTelQuel"));
  EXPECT_EQ(l.Textes(L::HeuresEcourteesMatin)[0], lhtTraduit("FicJoursGarantisTelQuel"));
  EXPECT_EQ(lhtTraduit("FicJoursGarantisTelQuel"), "Tel quel");
}

TEST_F(LimitesHoraires, PlusieursProfesseursNeChangeantQueLaFinDApresMidi) {
  TTempsTravailRessource t;
  t.JoursEcourtesApresMidi = 2;
  t.HeuresEcourteesApresMidi = 4;
  for (std::uint32_t n : {1u, 2u, 3u}) faux.Valeurs[{0, n}] = t;
  TLimitesHoraires& l = Montrer(0, {{0, 1}, {0, 2}, {0, 3}});
  EXPECT_EQ(l.Liste(L::HeuresEcourteesApresMidi).Index, 5);
  l.Choisir(L::HeuresEcourteesApresMidi, 3);
  EXPECT_EQ(faux.Journal, (std::vector<std::string>{
                              "debut",
                              "TOrdreModifierHeuresEcourteesApresMidiTableauProfesseurs=2 1 2 3",
                              "fin",
                              "apres 0 x3",
                          }));
  // One teacher: the unit order with the index itself; all four when asked.
  faux.Valeurs[{0, 4}] = {};
  Montrer(0, {{0, 4}});
  l.Choisir(L::JoursEcourtesMatin, 2);
  EXPECT_EQ(faux.Ordres(), std::vector<std::string>{"TOrdreModifierJoursEcourtesMatinProfesseur=2 4"});
  EXPECT_TRUE(l.Liste(L::HeuresEcourteesMatin).Active);  // its day list above 0
  l.Choisir(L::JoursEcourtesMatin, 0);
  EXPECT_FALSE(l.Liste(L::HeuresEcourteesMatin).Active);
}

// A selection of several elements that holds a single class still sends its array order.
TEST_F(LimitesHoraires, UneSeuleClasseParmiPlusieursElementsRecoitSonOrdreDeTableau) {
  TTempsTravailRessource c;
  c.JoursEcourtesMatin = 1;
  faux.Valeurs[{2, 5}] = c;
  faux.Parties[7] = 5;
  TLimitesHoraires& l = Montrer(2, {{2, 5}, {3, 7}});
  // The part shows its class's values: they agree.
  EXPECT_EQ(l.Liste(L::JoursEcourtesMatin).Index, 2);
  l.Choisir(L::JoursEcourtesMatin, 4);
  EXPECT_EQ(faux.Ordres(), std::vector<std::string>{"TOrdreModifierJoursEcourtesMatinTableauClasses=3 5"});
  // Every element's resource re-evaluated, the part too; the part itself never written.
  EXPECT_EQ(faux.Journal, (std::vector<std::string>{"debut", "TOrdreModifierJoursEcourtesMatinTableauClasses=3 5",
                                                    "fin", "apres 2 x1", "apres 3 x1"}));

  // A class part alone shows its class's limits, its lists disabled; a change writes nothing.
  Montrer(2, {{3, 7}});
  EXPECT_EQ(l.Liste(L::JoursEcourtesMatin).Index, 1);
  EXPECT_FALSE(l.Liste(L::JoursEcourtesMatin).Active);
  EXPECT_FALSE(l.CaseActive());
  l.Choisir(L::MaxJournee, 2);
  l.Choisir(L::JoursEcourtesMatin, 3);
  EXPECT_TRUE(faux.Ordres().empty());
}

TEST_F(LimitesHoraires, LaCaseNEnvoieRienPendantLeRafraichissementNiEnGris) {
  TTempsTravailRessource oui;
  oui.TravailEnDemiJournee = true;
  faux.Valeurs[{0, 1}] = oui;
  faux.Valeurs[{0, 2}] = {};
  TLimitesHoraires& l = Montrer(0, {{0, 1}, {0, 2}});
  EXPECT_EQ(l.Case(), EtatCaseTempsTravail::Grisee);
  EXPECT_TRUE(l.CaseTroisEtats());
  l.CliquerUneDemiJourneeParJour(EtatCaseTempsTravail::Grisee);
  EXPECT_TRUE(faux.Journal.empty());
  l.CliquerUneDemiJourneeParJour(EtatCaseTempsTravail::Cochee);
  std::vector<std::string> demiJournee;
  for (const std::string& o : faux.Ordres())
    if (o.find("TravailEnDemiJournee") != std::string::npos) demiJournee.push_back(o);
  EXPECT_EQ(demiJournee, (std::vector<std::string>{"TOrdreModifierTravailEnDemiJourneeProfesseur=1 1",
                                                   "TOrdreModifierTravailEnDemiJourneeProfesseur=1 2"}));
  // The agreeing free slots go with it: none guaranteed, no maximum of worked mornings.
  EXPECT_EQ(faux.Ordres().front(), "TOrdreModifierJoursLibresGarantisProfesseur=0 1");
  EXPECT_EQ(faux.Ordres()[2], "TOrdreModifierMaxMatinsTravaillesProfesseur=8 1");
  faux.Journal.clear();
  l.Etat.Rafraichissement = true;
  l.CliquerUneDemiJourneeParJour(EtatCaseTempsTravail::NonCochee);
  EXPECT_TRUE(faux.Journal.empty());
}

// The displays' refresh that follows a change asks for the lists again while the change is
// being sent: they are filled once it has ended, from what the base then holds.
TEST_F(LimitesHoraires, LeRafraichissementDemandePendantLEnvoiAttendSaFin) {
  faux.Valeurs[{0, 1}] = {};
  TLimitesHoraires& l = Montrer(0, {{0, 1}});
  int remplissages = 0;
  faux.Rafraichir = [&] {
    faux.Valeurs[{0, 1}].MaxHeuresParJour = 4;  // what the order wrote
    l.Actualiser(0, {{0, 1}});
    ++remplissages;
  };
  l.Choisir(L::MaxJournee, 4);
  EXPECT_EQ(remplissages, 1);
  EXPECT_FALSE(l.Etat.Rafraichissement);
  EXPECT_EQ(l.Liste(L::MaxJournee).Index, 4);
  EXPECT_EQ(l.Liste(L::MaxMatin).Nombre(), 5);  // filled again: capped by the new maximum
}

TEST_F(LimitesHoraires, RienSansElementNiIndexHorsDeLaListe) {
  TLimitesHoraires& l = Montrer(0, {});
  l.Choisir(L::MaxJournee, 1);
  l.Choisir(L::JoursEcourtesApresMidi, 1);
  l.Choisir(L::JourneesLibres, 1);
  EXPECT_TRUE(faux.Journal.empty());
  faux.Valeurs[{0, 1}] = {};
  Montrer(0, {{0, 1}});
  l.Choisir(L::MaxJournee, 17);  // 0 to 16 only
  l.Choisir(L::MaxJournee, -1);
  EXPECT_TRUE(faux.Journal.empty());
}

}  // namespace
}  // namespace brevanor
