#pragma once
// Shared by the tests of the print targets: a printable of a given number of pages, each page
// one block of the whole body holding a black square of 100 pixels at its top left corner.
#include <cstddef>
#include <cstdint>

#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionRapport.h"

namespace brevanor::essai {

class TImprimablePages : public TImprimable {
 public:
  TImprimablePages(TRapport& r, std::size_t pages) : TImprimable(r), Pages(pages) {}
  std::size_t Pages, Courant = 0;
  void DemanderBloc(bool debut, bool, std::uint8_t& drapeaux, TTailleImp& taille) override {
    drapeaux = BlocHauteurEntiere | (debut ? 0 : BlocNouvellePage);
    taille = Rapport.Zone;
  }
  bool DessinerBloc(TBlocImpression& bloc, bool) override {
    TDessinImp::Remplir(*bloc.Canevas, {bloc.Rect.Left, bloc.Rect.Top, bloc.Rect.Left + 100, bloc.Rect.Top + 100}, 0);
    return true;
  }
  void Suivant() override { ++Courant; }
  bool EstFini() override { return Courant >= Pages; }
  void Reinitialiser() override { Courant = 0; }
};

}  // namespace brevanor::essai
