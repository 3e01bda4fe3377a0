#pragma once
// The printable of the council plannings: the grid title in the longest form that fits, the
// grade-closing legend and the grids' footer under each grid, a document per participant.
#include <cstdint>
#include <string>
#include <vector>

#include "print/timetables/GrillesConseils.h"
#include "print/timetables/ImprimableGrilleProgramme.h"

namespace brevanor {

class TCanevasImp;
class TOptionsImprimableConseils;

class TImprimableConseils : public TImprimableGrilleZOK {
  BV_CLASSE(TImprimableConseils)

 public:
  // Owns the sources; creates its council options.
  TImprimableConseils(TRapport& rapport, TPossede<TRessourcesGrillesConseils> sources);

  TOptionsImprimableConseils& OptionsConseils() const;
  TRessourcesGrillesConseils& SourcesConseils() const { return static_cast<TRessourcesGrillesConseils&>(*Sources); }

  // Each grid keeps room for its days per grid, so the days are as wide in every grid, also when
  // only the days with councils are shown; with 0 days per grid the shown days share the width.
  void Commencer() override;
  void DessinerTitreGrille(TBlocImpression& bloc) override;
  std::int32_t NombreLignesPied(TBlocImpression& bloc, TCoursDansGrille& cours, std::int32_t& colonnes) override;
  void DessinerPied(TBlocImpression& bloc, TCoursDansGrille& cours) override;
  void DessinerDisponibilites(bool, std::uint8_t, TMatriceDisponibilites&, TBlocImpression&) override {}
  // The time font takes the course font's sizes.
  void AppliquerPolices() override;
  // The document of the page's first grid.
  std::string GetNomDocument(std::int32_t page, bool& nouveau) override;
  // Grid n (from 1): session mode none; participant mode the participant's names and class, a
  // new document at grid 1 and at each change of participant.
  std::string NomDocumentGrille(std::uint32_t grille, bool& nouveau) const;

  // The legend's lines wrapped on spaces to the width, and whether the footer goes on a line of
  // its own after them (it does not fit after the last one). Nothing when the grade-closing
  // date is not shown.
  struct TLignesPied {
    std::vector<std::string> Legende;
    bool PiedSepare = false;
    std::int32_t Nombre() const;
  };
  TLignesPied LignesPied(const TCanevasImp& c, std::int32_t largeur) const;

 private:
  void PoliceCommentaire(TCanevasImp& c) const;
};

}  // namespace brevanor
