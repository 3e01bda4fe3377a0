#pragma once
// The study-hall timetable print: the one grid of the week's study-hall slots of classes or of
// students (TRessourcesGrillesPermanence), under its own title line, with an explanatory
// comment under the grid and the grid footer beside it when it fits, else on a line of its own.
#include <cstdint>
#include <string>
#include <vector>

#include "print/timetables/ImprimableEmploi.h"

namespace brevanor {

class TImprimableEmploiPermanence : public TImprimableEmploi {
  BV_CLASSE(TImprimableEmploiPermanence)

 public:
  // Owns the source; the options are study-hall options on the school's settings, their
  // computation made by the factory (not owned).
  TImprimableEmploiPermanence(TRapport& rapport, TPossede<TRessourcesGrilles> sources,
                              const TReglagesGrilleEcole& reglages = {}, IFabriquePermanences* fabrique = nullptr);

  TOptionsImprimablePermanence& GetOptionsPermanence() const;

  // The title line, then the title's lower margin.
  void DessinerTitreGrille(TBlocImpression& bloc) override;
  // The comment's lines at the block's width, one more with a grid footer.
  std::int32_t NombreLignesPied(TBlocImpression& bloc, TCoursDansGrille& cours, std::int32_t& colonnes) override;
  void DessinerPied(TBlocImpression& bloc, TCoursDansGrille& cours) override;

  // The comment under the grid of a class, or of a student.
  static std::string CommentairePermanence(bool classe);

 private:
  bool GrilleDeClasse() const;
  std::vector<std::string> LignesCommentaire(TBlocImpression& bloc) const;
};

}  // namespace brevanor
