#pragma once
// What the list print tests share: the report's targets record the texts and pictures of the
// pages of each run, the wait box is counted, and every picture is one green pixel.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "print/framework/ImpressionDessin.h"
#include "print/framework/OutilsImprimableListe.h"
#include "print/framework/RapportListe.h"

namespace brevanor::test {

// A text drawn on a page: its string, its cell, its colour and style.
struct TTexteLp {
  std::string Chaine;
  TRect Clip;
  TColor Couleur;
  bool Gras, Italique;
};
struct TPageLp {
  std::vector<TTexteLp> Textes;
  std::vector<std::pair<TRect, TColor>> Fonds;  // filled rectangles and their colours
  std::int32_t Images = 0;
};

// The report's targets record the pages of each run.
class TCibleLp : public essai::TCibleListeEssai {
 public:
  TCibleLp(TRapport* r, bool imprimante, std::vector<TPageLp>& pages)
      : TCibleListeEssai(r), Imprimante(imprimante), Pages(pages) {}
  TPossede<TOptionsCible> CreerOptions() override {
    if (Imprimante) return CreerPossede<TOptionsCibleImprimante>();
    return TCibleListeEssai::CreerOptions();
  }
  bool Executer() override {
    Pages.clear();
    if (Rapport->NombrePages() == 0) Rapport->Calculer();
    for (std::int32_t n = 1; n <= Rapport->NombrePages(); ++n) {
      TPageLp p;
      for (const auto& o : Rapport->GetPage(n)->Operations()) {
        if (o.Genre == TOperationImp::Texte && o.Decoupe)
          p.Textes.push_back({o.Chaine, o.Clip, o.Police.Couleur, o.Police.Gras, o.Police.Italique});
        if (o.Genre == TOperationImp::Pixels) ++p.Images;
        if (o.Genre == TOperationImp::Remplir) p.Fonds.emplace_back(o.Rect, o.Couleur);
      }
      Pages.push_back(std::move(p));
    }
    Rapport->Terminer();
    return true;
  }
  bool Imprimante;
  std::vector<TPageLp>& Pages;
};

class TServicesRapportLp : public IServicesRapportListe {
 public:
  TPossede<TCibleRapport> CreerCibleImprimante(TRapport& r) override {
    auto c = CreerPossede<TCibleLp>(&r, true, Pages);
    Imprimante = c.get();
    return c;
  }
  TPossede<TCibleRapport> CreerCiblePDF(TRapport& r) override { return CreerPossede<TCibleLp>(&r, false, Pages); }
  IProgressionImpression* OuvrirPatience(const std::string&, std::uint32_t) override {
    ++Ouvertures;
    Ouverte = true;
    return nullptr;
  }
  void FermerPatience() override { Ouverte = false; }
  bool Apercu(TRapport&, std::uint8_t, const std::function<bool()>&) override { return true; }
  std::vector<TPageLp> Pages;
  TCibleLp* Imprimante = nullptr;
  bool Ouverte = false;
  int Ouvertures = 0;
};

class TImageLp : public IImageImp {
 public:
  bool Vide() const override { return false; }
  void Rendre(TColor, std::int32_t& l, std::int32_t& h, TypeTableauPixels& p) const override {
    l = h = 1;
    p.assign(1, 0x00FF00);
  }
};

}  // namespace brevanor::test
