#pragma once
// A small school on the placement base of two days of ten steps with the engine's own
// strategies, the criteria of a series of three runs (criterion 1 from 1 to 3, the others one
// value each), a follow-up that counts what the series tells it and can stop it during a
// given run, and the state of the base a series must leave as it found it.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/services/Resultat.h"
#include "engine/search/MultiCalcul.h"
#include "engine/search/OutilsStrategies.h"
#include "engine/search/StrategiesRecherche.h"
#include "model/OutilsFusion.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {

// The follow-up of a series: the run numbers announced, the polls of the request to stop;
// with InterrompreAuCalcul k, the request is on once run k is announced.
class TSuiviSerieEssai : public TObjetInterfacable, public ISuiviMultiCalcul {
 public:
  TSuiviSerieEssai() : TObjetInterfacable(nullptr, false) {}
  void Reinitialiser(std::uint32_t interrompreAuCalcul = 0) {
    InterrompreAuCalcul = interrompreAuCalcul;
    Numeros.clear();
    Temps.clear();
    Sondages = 0;
    Interrompu = false;
  }
  bool EstInterrompu() override {
    ++Sondages;
    return Interrompu;
  }
  void MontrerCoursPlace(std::uint32_t, std::int32_t) override {}
  // A refusal that nobody frees, as an order tried by the driver leaves one, when asked.
  void ChangerPhase(std::uint8_t, bool) override {
    if (LaisserDesRefus) {
      Creer<TErreur>("refus");
      ++RefusLaisses;
    }
  }
  void ActualiserAvancement() override {}
  void AfficherReste(std::uint32_t) override {}
  void AvancerJauge(std::int32_t) override {}
  void AfficherNumeroCalcul(std::uint32_t numero) override {
    Numeros.push_back(numero);
    if (numero == InterrompreAuCalcul) Interrompu = true;
  }
  void ActualiserCriteres() override {}
  void AfficherTempsRestant(const std::string& texte) override { Temps.push_back(texte); }
  void Rafraichir() override {}

  std::uint32_t InterrompreAuCalcul = 0;
  std::vector<std::uint32_t> Numeros;
  std::vector<std::string> Temps;
  std::uint32_t Sondages = 0;
  bool LaisserDesRefus = false;
  std::uint32_t RefusLaisses = 0;
  bool Interrompu = false;
};

// What a series must leave as it was: every record of every kind, and the options.
struct TEtatSerieEssai {
  std::vector<std::uint8_t> Genres;
  TOptionsCalcul OptionsBase{};
  bool operator==(const TEtatSerieEssai&) const = default;
};

class SerieEssai : public CalculEssai {
 protected:
  // The services the fixture gives its base, one set for each copy of a series.
  struct TServicesCopieEssai : TContexteApplication::IExtension {
    TGrilleFixe Grille;
    TReferencesPlacement References;
    TFauxCalendriersEdt Calendriers;
    TFaussesRessourcesRelations Ressources;
    TFaussesListesRelations Listes;
  };
  TParametresMultiCalcul Parametres(std::size_t travailleurs) {
    TParametresMultiCalcul p;
    p.Travailleurs = travailleurs;
    p.Preparer = [this](TContexteApplication& copie, std::int32_t numero, std::size_t) {
      auto services = std::make_unique<TServicesCopieEssai>();
      services->Grille = grille;
      services->References = referencesPlacement;
      services->Calendriers = calendriers;
      ServicesParametres(copie, numero).Grille = &services->Grille;
      ServicesEmploiDuTemps(copie, numero).References = &services->References;
      ServicesEmploiDuTemps(copie, numero).Calendriers = &services->Calendriers;
      TServicesRelations& relations = ServicesRelations(copie, numero);
      relations.Ressources = &services->Ressources;
      relations.CoursAActualiser = &services->Listes;
      relations.RessourcesARafraichir = &services->Listes;
      copie.DefinirHorloge([] { return 46000.5; });
      copie.DefinirExtension(&cleServicesCopie, std::move(services));
      return true;
    };
    return p;
  }

  void SetUp() override {
    CalculEssai::SetUp();
    InstallerStrategiesPlacement(contexte, 0, std::make_shared<TStrategiesPlacement>(contexte, 0));
    for (std::uint32_t i = 0; i < 8; ++i)
      (void)CoursCalcul(1 + i % 3, {{GenreProfesseur, i % 2 == 0 ? prof : prof2},
                                    {GenreClasse, i % 3 == 0 ? classe : classe2}});
    contexte.DefinirHorloge([] { return 46000.5; });
    base->Infos().OptionsCalculs = OptionsCalculParDefautPays();
    criteres.InitialiserCriteresStandard(base->Infos().OptionsCalculs, OptionsCalculParDefautPays());
    for (std::size_t n = 1; n <= NombreCriteresMultiCalcul; ++n) {
      TCritereMultiCalcul& c = criteres.Critere(n);
      c.Debut = c.Fin = static_cast<std::int32_t>(n);
      c.Pas = 1;
    }
    criteres.Critere(1).Fin = 3;
  }

  TEtatSerieEssai Etat() {
    return {InstantaneGenres(base), base->Infos().OptionsCalculs};
  }
  TEmplacementResultats Emplacement(const std::string& nom = "serie") const {
    return *TEmplacementResultats::Depuis(reglages.Dossier().string(), nom);
  }
  std::vector<std::uint8_t> OctetsResultats(const std::string& nom = "serie") const {
    std::ifstream f(Emplacement(nom).Chemin(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  // Runs the series, checks its outcome and the records written, and reads the file back.
  TFichierResultats Lancer(TIssueMultiCalcul issue, std::uint32_t ecrits, std::size_t travailleurs = 1,
                           const std::string& nom = "serie") {
    const TBilanMultiCalcul bilan =
        LancerMultiCalcul(contexte, 0, Emplacement(nom), criteres, &suivi, Parametres(travailleurs));
    EXPECT_EQ(bilan.Travailleurs, travailleurs);
    EXPECT_EQ(bilan.Issue, issue);
    EXPECT_EQ(bilan.Prevus, 3u);
    EXPECT_EQ(bilan.Ecrits, ecrits);
    TFichierResultats lu;
    EXPECT_EQ(ChargerFichierResultats(Emplacement(nom), lu), TLectureResultats::Lu);
    const std::vector<std::uint8_t> octets = OctetsResultats(nom);
    EXPECT_EQ(octets.size(), static_cast<std::size_t>(TailleDebutResultats + TailleEnregistrementResultat * ecrits));
    if (octets.size() >= 20) {
      const std::uint32_t compte = octets[16] | octets[17] << 8 | octets[18] << 16 | static_cast<std::uint32_t>(octets[19]) << 24;
      EXPECT_EQ(compte, ecrits) << "the count equals the records";
    }
    return lu;
  }

  TCriteresMultiCalcul criteres;
  TSuiviSerieEssai suivi;
  static inline const char cleServicesCopie = 0;
};

}  // namespace brevanor::test
