#pragma once
// What the tests of the merge and the conversion share: the program's answers scripted, the
// options of a run with given flags, the bytes of a file, and the other school written to a file
// of its own (built through the orders, the settings changed before it is written).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "admin/bases/FusionBases.h"
#include "engine/EcolesPlaceesEssai.h"
#include "engine/OutilsEcoleOrdres.h"
#include "netbase/ContexteApplication.h"
#include "model/orders/Genres.h"
#include "model/reference/Etablissements.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {

inline std::vector<char> LireOctets(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The program's answers, scripted.
class TServicesFusionEssai : public IServicesFusion {
 public:
  void AfficherMessage(const std::string& texte, const std::string& titre) override {
    Messages.push_back(titre + ": " + texte);
  }
  bool DemanderMotDePasse(const std::string&, std::string& motDePasse) override {
    ++Demandes;
    if (MotsDePasse.empty()) return false;
    motDePasse = MotsDePasse.front();
    MotsDePasse.erase(MotsDePasse.begin());
    return true;
  }
  bool EstAdministrateur() override { return Administrateur; }
  bool PeutEcrire() override { return Ecriture; }
  bool ChoisirOptions(TOptionsFusionZoK& options, TNetBase*, TNetBase* destination) override {
    DrapeauxVus = options.Drapeaux;
    ++Choix;
    if (AccepterOptions && Choisir) Choisir(options, destination);
    return AccepterOptions;
  }
  // What the user chooses in the option window, when given.
  std::function<void(TOptionsFusionZoK&, TNetBase* destination)> Choisir;
  void AfficherRapport(const TRapportFusion& r) override {
    Rapport = r;
    ++Rapports;
  }
  std::vector<std::string> Messages;
  std::vector<std::string> MotsDePasse;
  int Demandes = 0, Choix = 0, Rapports = 0;
  bool Administrateur = true, AccepterOptions = true, Ecriture = true;
  std::uint8_t DrapeauxVus = 0;
  TRapportFusion Rapport;
};

// Two establishments in the base: its main one numbered "0750001A", a second "Collège Sud"
// numbered "0750002B" (its record answered).
inline std::uint32_t DeuxEtablissements(TNetBase* base) {
  const std::uint32_t principal = TEtablissement::NumeroPrincipal(base);
  EXPECT_NE(principal, 0u);
  EXPECT_TRUE(TEtablissement::ModifierNumeroRNE(base, principal, "0750001A"));
  TypeEtablissement second;
  EcrireTexteCourt(&second.Nom, 255, "Collège Sud");
  EcrireTexteCourt(&second.NumeroRNE, LongueurNumeroRNE, "0750002B");
  second.RangEtablissement = 1;
  EXPECT_TRUE(TEtablissement::CreerSurModele(base, second));
  const std::uint32_t sud = TEtablissement::NumeroDeNumeroRNE(base, "0750002B");
  EXPECT_NE(sud, 0u);
  return sud;
}

// The options of a run with those flags.
struct TOptionsEssai : TOptionsFusionZoK {
  explicit TOptionsEssai(std::uint8_t drapeaux) {
    Initialiser();
    Drapeaux = drapeaux;
  }
};

// The other school, written to that file: `cours` courses and the same names as the schools of
// the tests; `avant` runs on it (its context current) before it is written.
inline void EcrireAutreEcole(const std::filesystem::path& fichier, std::uint32_t cours,
                             const std::function<void(TContexteApplication&, TNetBaseZoK*, essai::TEcoleConstruite&)>& avant = {}) {
  TContexteApplication autre{&essai::CreerBaseProduitLisibleEssai};
  TNetBaseZoK* b = essai::OuvrirBaseProduitEssai(autre, fichier);
  essai::TEcoleConstruite e;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(b, essai::DescriptionEcoleSimple(cours, 2, 3, 2, 3), e)) << e.Erreur;
  if (avant) avant(autre, b, e);
  ASSERT_EQ(b->EcrireFichiers(nullptr), nullptr);
}

}  // namespace brevanor::test
