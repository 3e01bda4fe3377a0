#pragma once
// "PARAM" records as the programs of each version wrote them, built field by field from the
// older layouts (independently of the reader), for the tests and the fuzz seeds. The values
// are those of a school of 5 days, 10 sequences of 2 steps; the few that a test looks at are
// members.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Flux.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/SauvegardeurProprietes.h"

namespace brevanor::test {

struct TParamAncien {
  std::uint32_t Majeure = 14, Mineure = 0, Release = 3;
  std::uint32_t PasParSequence = 2, SequencesParJour = 10, NombreJours = 5;
  double DebutAnnee = 45537.0, FinAnnee = 45900.0;  // 2024-09-02, 2025-09-01
  std::array<std::uint8_t, 16> MotDePasse1{};       // the stored form of mode 1's password
  std::uint8_t DroitOctet3 = 1;                     // byte 3 of the rights of both modes
  std::int32_t SemainesAvant = 2;                   // the signed 32 at 12 of the rights
  double DureeQuotite = 0.75;                       // 18 hours, written in the version's form
  std::int32_t DemiPensionFinMatinee = 8;           // the end of the morning in the half-board record
  std::uint32_t CodeSauvegarde = 0x00020001;        // before 14: kind 1, 48 saves a day
  std::uint32_t CodeExport = 0x04030201;            // before 14: the first bytes of export record 1

  bool Avant(std::uint32_t ma, std::uint32_t mi = 0, std::uint32_t re = 0) const {
    if (Majeure != ma) return Majeure < ma;
    if (Mineure != mi) return Mineure < mi;
    return Release < re;
  }
  std::uint32_t PasParJour() const { return PasParSequence * SequencesParJour; }

  std::vector<std::uint8_t> Octets() const {
    std::vector<std::uint8_t> o;
    const auto zeros = [&](std::size_t n) { o.insert(o.end(), n, 0); };
    const auto u32 = [&](std::uint32_t v) {
      for (int k = 0; k < 4; ++k) o.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
    };
    const auto reel = [&](double d) {
      std::uint64_t b = 0;
      std::memcpy(&b, &d, 8);
      for (int k = 0; k < 8; ++k) o.push_back(static_cast<std::uint8_t>(b >> (8 * k)));
    };
    const auto texte = [&](const std::string& t, std::size_t taille) {
      o.push_back(static_cast<std::uint8_t>(t.size()));
      o.insert(o.end(), t.begin(), t.end());
      zeros(taille - 1 - t.size());
    };
    const std::size_t droits = Avant(12) ? 20 : (Avant(14) ? 24 : 28);
    const auto modes = [&] {
      for (int m = 0; m < 2; ++m) {
        if (m == 0)
          o.insert(o.end(), MotDePasse1.begin(), MotDePasse1.end());
        else
          zeros(16);
        std::vector<std::uint8_t> d(droits, 0);
        d[0] = 1;
        d[3] = DroitOctet3;
        std::memcpy(d.data() + 12, &SemainesAvant, 4);
        if (droits >= 24) d[20] = 1, d[23] = 1;
        o.insert(o.end(), d.begin(), d.end());
      }
    };
    zeros(17);
    modes();
    o.push_back(1);  // ParametreBooleen1
    zeros(28);
    o.push_back(2);  // CodePays
    if (Avant(13)) {
      u32(PasParJour());
      u32(NombreJours);
      u32(SequencesParJour);
    } else {
      u32(SequencesParJour);
      u32(PasParSequence);
      reel(1.0 / 24);
      u32(NombreJours);
    }
    u32(2);   // PremierJourSemaine
    u32(36);  // NombreSemaines
    reel(DebutAnnee);
    reel(FinAnnee);
    for (int d = 0; d < 7; ++d) o.push_back(d < 6 ? 1 : 0);
    zeros(16);
    std::vector<std::uint8_t> dp(5900, 0);
    std::memcpy(dp.data() + 4, &DemiPensionFinMatinee, 4);
    o.insert(o.end(), dp.begin(), dp.end());
    for (int d = 0; d < 7; ++d) o.push_back(d < 5 ? 1 : 0);
    o.insert(o.end(), {0, 0, 255, 255});  // InterClasse
    zeros(40);                            // ParametresSite
    if (Avant(11)) zeros(1400);           // the school identity
    texte("AB", 4);
    zeros(21 + 16 + 1 + 44 + 108 + 3 + 16 + 3 + 4);
    zeros(Avant(11) ? 133 : 196);  // softenings
    zeros(3);
    u32(0);   // NumeroCodeMaximum
    zeros(2);
    if (Avant(11)) reel(0);  // GEP files date
    zeros(2);
    if (Avant(13)) {
      u32(60);
      u32(120);
    } else {
      reel(1.0 / 24);
      reel(2.0 / 24);
    }
    u32(30);
    u32(15);
    zeros(8);  // InfosGestionEleves
    if (Avant(11))
      u32(static_cast<std::uint32_t>(DureeQuotite * 2400 + 0.5));
    else if (Avant(13))
      u32(static_cast<std::uint32_t>(DureeQuotite * 1440 + 0.5));
    else
      reel(DureeQuotite);
    zeros(2);
    texte("Q1", 11);
    texte("Q2", 11);
    for (int k = 0; k < 7; ++k) texte("...", 31);
    const std::size_t n = PasParJour() + 1;
    for (int bord = 0; bord < 2; ++bord)
      for (std::size_t p = 0; p < n; ++p) {
        const double heure = (8.0 * 60 + 30.0 * static_cast<double>(p + bord)) / 1440;
        if (Avant(13)) {
          texte("", 6);
          zeros(2);
        }
        reel(heure);
        o.push_back(1);
        o.push_back(0);
        zeros(6);
      }
    for (std::uint32_t s = 0; s < SequencesParJour; ++s) {
      texte("S", 4);
      o.push_back(1);
      o.push_back(1);
    }
    if (!Avant(11)) {
      std::vector<std::uint8_t> ancien(268, 0);
      ancien[0] = 1;
      ancien[4] = 12;
      ancien[8] = 1, ancien[9] = 'D';
      ancien[264] = 7;
      if (Avant(14)) {
        u32(CodeSauvegarde);
        o.insert(o.end(), ancien.begin(), ancien.end());  // archive 1
      } else if (Avant(14, 0, 3)) {
        for (int k = 0; k < 4; ++k) o.insert(o.end(), ancien.begin(), ancien.end());
      } else {
        for (int k = 0; k < 2; ++k) {
          std::vector<std::uint8_t> b(280, 0);
          b[0] = 1;
          b[4] = 12;
          o.insert(o.end(), b.begin(), b.end());
          o.insert(o.end(), ancien.begin(), ancien.end());
        }
      }
    }
    texte("commentaire", 256);
    if (!Avant(12)) zeros(424);
    if (!Avant(11)) o.push_back(2);  // OptionsRencontres
    if (!Avant(12)) {
      zeros(16);
      if (Avant(14))
        u32(CodeExport);
      else
        zeros(48);
    }
    if (!Avant(12, 0, 2)) reel(0);
    if (!Avant(12, 0, 6)) u32(0);  // RacinePublicationHTML
    if (!Avant(13)) {
      u32(0);
      u32(0);
      u32(0);  // JoursFermeture
      zeros(2562);
    }
    if (!Avant(13, 0, 2)) reel(2.0 / 24);
    if (!Avant(14)) {
      // A bag with the print alert only.
      TPossede<TProprietes> sac = CreerPossede<TProprietes>();
      sac->Ajouter("Impression.DeclencherAlerteImpression", ValeurPropBooleen(0));
      sac->Ajouter("Impression.LimiteAlerteImpression", ValeurPropEntier(40));
      platform::TFluxMemoire flux;
      TSauvegardeurTLV::EcrireTLV(sac.get(), flux);
      o.insert(o.end(), flux.Octets().begin(), flux.Octets().end());
    }
    if (!Avant(12)) u32(0);  // no logo
    return o;
  }
};

}  // namespace brevanor::test
