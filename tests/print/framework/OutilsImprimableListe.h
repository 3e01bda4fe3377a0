#pragma once
// Shared by the tests of the list printables: a target laying pages out at 254 dpi (1 cm is
// 100 pixels) on a given text measure, a column list whose cells name their row, and a
// fixture that runs a report as a print command does.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "OutilsImpression.h"
#include "kernel/Traduire.h"
#include "print/framework/ImprimableListe.h"

namespace brevanor::essai {

class TCibleListeEssai : public TCibleRapport {
 public:
  using TCibleRapport::TCibleRapport;
  TTailleImp ZoneEssai{1000, 1000};
  const IMesureTexte* MesureEssai = &MesureUnitaire();
  TPossede<TOptionsCible> CreerOptions() override { return CreerPossede<TOptionsCiblePDF>(); }
  TTailleImp GetTaillePage() override {
    Rapport->Zone = ZoneEssai;
    return ZoneEssai;
  }
  void RestaurerParametres() override {}
  TTailleImp GetZoneImprimable() override { return ZoneEssai; }
  TPossede<TConvertisseurUnitesImp> CreerConvertisseurUnites() override {
    return CreerPossede<TConvertisseurUnitesImp>(254, 254);
  }
  TPossede<TPageEnregistree> CreerPage() override {
    return CreerPossede<TPageEnregistree>(*MesureEssai, ZoneEssai.Largeur, ZoneEssai.Hauteur);
  }
  bool LireParametres() override { return false; }
  void EcrireParametres() override {}
  bool Executer() override { return true; }
};

// The target becomes the printer asking for black and white.
inline void PasserEnNoirEtBlanc(TRapport& rapport, TCibleListeEssai& cible) {
  auto o = CreerPossede<TOptionsCibleImprimante>();
  o->NoirEtBlanc = true;
  cible.Options = std::move(o);
  rapport.SetCible(&cible, 1);
}

inline std::string Traduit(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

struct TCelluleEssai {
  std::int32_t Page, Ligne, Colonne;
  TRect Rect;
};

// Columns of the given widths (hundredths of a centimetre); the titles "Nom", "Code", ... and
// the data "Ligne n", "C n" for row n; every cell framed.
class TImprimableColonnesEssai : public TImprimableOldListe {
 public:
  using TImprimableOldListe::TImprimableOldListe;
  std::vector<std::int32_t> Largeurs{300, 300};
  std::function<void(TImprimableOldListe&)> Definir;
  std::vector<std::int32_t> Rangs;
  std::vector<TCelluleEssai> Cellules;
  std::int32_t Rang = 0, LeverA = -1;

  void DefinirColonnes() override {
    if (Definir) Definir(*this);
    for (std::size_t k = 0; k < Largeurs.size(); ++k)
      AjouterColonneDessin(
          [this, k](TImprimableOldListe& i, std::int32_t ligne, bool titre, bool, const TRect& r, TCanevasImp& c) {
            Cellule(i, ligne, titre, static_cast<std::int32_t>(k), r, c);
          },
          Largeurs[k]);
  }
  void AllerALigne(std::int32_t n) override {
    Rangs.push_back(n);
    Rang = n;
  }
  void Cellule(TImprimableOldListe& i, std::int32_t ligne, bool titre, std::int32_t colonne, const TRect& r,
               TCanevasImp& c) {
    if (!titre && Rang == LeverA) throw std::runtime_error("cellule");
    Cellules.push_back({i.NumeroPage(), ligne, colonne, r});
    static const char* const titres[] = {"Nom", "Code", "Salle"};
    const std::string texte = titre ? titres[colonne % 3] : (colonne == 0 ? "Ligne " : "C ") + std::to_string(Rang);
    i.DessinerCellule(c, r, true, clBlack, 0, titre ? clSilver : clWhite, 15, DT_VCENTER, texte);
  }
};

// The texts clipped to a cell that begins at the left edge given, in drawing order.
inline std::vector<std::string> TextesColonne(const TPageEnregistree& page, std::int32_t gauche) {
  std::vector<std::string> textes;
  for (const auto& o : page.Operations())
    if (o.Genre == TOperationImp::Texte && o.Decoupe && o.Clip.Left - page.LargeurTexte("i") == gauche)
      textes.push_back(o.Chaine);
  return textes;
}

struct TMessageListe {
  std::string Texte, Titre;
};

class RapportListeEssai : public ::testing::Test {
 protected:
  RapportListeEssai() {
    contexte.AfficherMessage = [this](const std::string& t, const std::string& c) { messages.push_back({t, c}); };
    rapport = CreerPossede<TRapport>(contexte);
    CorpsPageEntiere(rapport->Options());
    cible = CreerPossede<TCibleListeEssai>(rapport.get());
    rapport->SetCible(cible.get(), 3);
  }
  // A column list of n rows on the report (which frees it).
  TImprimableColonnesEssai& Colonnes(std::int32_t n) {
    auto* i = Creer<TImprimableColonnesEssai>(*rapport);
    i->SetNombreLignes(n);
    return *i;
  }
  bool Preparer() { return essai::PreparerRapport(*rapport, traite); }
  TContexteImpression contexte;
  std::vector<TMessageListe> messages;
  TPossede<TRapport> rapport;
  TPossede<TCibleListeEssai> cible;
  bool traite = false;
};

}  // namespace brevanor::essai
