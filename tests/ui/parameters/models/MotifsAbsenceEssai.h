#pragma once
// The school of the weighting and reason-status tests, built through the product's orders (one
// subject, teacher, class and room) in a temporary folder, and the absence reasons of its base:
// a table of reasons installed as the base's IMotifsAbsence, whose status order writes the
// reason and also creates a staff function through the product's procedure, so that a test
// sees whether the writes of one validation were kept or rolled back together.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <algorithm>
#include <map>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/administration/ListesLibellees.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/ServicesMotifsAbsence.h"

namespace brevanor::essai {

class TMotifsAbsenceEssai : public IMotifsAbsence {
 public:
  struct TMotif {
    std::string Libelle;
    std::uint32_t Couleur = 0;
    Type_StatutMotif Prof = smAucun, Classe = smAucun;
    std::uint32_t Genres = MasqueGenreMotif(GenreMotifProfesseur) | MasqueGenreMotif(GenreMotifClasse);
  };
  bool Existe(std::uint32_t m) const override { return Motifs.contains(m); }
  Type_StatutMotif Statut(std::uint32_t m, std::uint8_t genre) const override {
    const auto it = Motifs.find(m);
    if (it == Motifs.end()) return smAucun;
    return genre == GenreMotifClasse ? it->second.Classe : it->second.Prof;
  }
  std::uint32_t Couleur(std::uint32_t m) const override { return Existe(m) ? Motifs.at(m).Couleur : 0; }
  std::string Libelle(std::uint32_t m) const override { return Existe(m) ? Motifs.at(m).Libelle : std::string(); }
  bool ConcerneGenre(std::uint32_t m, std::uint8_t genre) const override {
    return Existe(m) && (Motifs.at(m).Genres & MasqueGenreMotif(genre)) != 0;
  }
  std::vector<std::uint32_t> MotifsParLibelle() const override {
    std::vector<std::uint32_t> v;
    for (const auto& [n, m] : Motifs) v.push_back(n);
    std::ranges::sort(v, [this](std::uint32_t a, std::uint32_t b) { return Motifs.at(a).Libelle < Motifs.at(b).Libelle; });
    return v;
  }
  bool ModifierStatut(std::uint32_t m, std::uint8_t genre, Type_StatutMotif statut) override {
    Ecritures.emplace_back(m, genre, statut);
    if (genre == GenreRefuse) return false;
    TResultatParCode* r = nullptr;
    const bool ok = TListeLibellee::Creer(GenreFonctionProf, Base, "Statut " + std::to_string(Ecritures.size()), &r);
    Liberer(r);
    if (!ok) return false;
    (genre == GenreMotifClasse ? Motifs[m].Classe : Motifs[m].Prof) = statut;
    return true;
  }

  TNetBase* Base = nullptr;
  std::map<std::uint32_t, TMotif> Motifs;
  std::vector<std::tuple<std::uint32_t, std::uint8_t, Type_StatutMotif>> Ecritures;
  std::int32_t GenreRefuse = -1;  // a genre whose status order fails
};

class EcoleMotifsAbsence {
 public:
  void Construire() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-motifsabsence-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, DescriptionEcoleSimple(0, 1, 1, 1, 1), ecole)) << ecole.Erreur;
    Motifs.Base = base;
    InstallerMotifsAbsence(contexte, base->GetNumero(), &Motifs);
  }
  void Detruire() {
    if (base != nullptr) InstallerMotifsAbsence(contexte, base->GetNumero(), nullptr);
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  // The staff functions the status orders created.
  std::size_t FonctionsCreees() const {
    std::size_t n = 0;
    for (const auto& e : TListeLibellee::RemplirListe(GenreFonctionProf, base))
      if (e.first.starts_with("Statut ")) ++n;
    return n;
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
  TMotifsAbsenceEssai Motifs;
};

}  // namespace brevanor::essai
