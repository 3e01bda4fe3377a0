#pragma once
// The printable of every timetable print: around each grid of a TRessourcesGrilles, its title
// with the main-teacher line, the lines under it (footer text, priority legend, services,
// information, groups' composition, teaching team), the document each page belongs to when
// every resource gets its own file or e-mail, and the fonts on the main font.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "print/timetables/CommentaireEquipePedagogique.h"
#include "print/timetables/GrillesRessources.h"
#include "print/timetables/ImprimableGrilleProgramme.h"
#include "print/timetables/OptionsEmploi.h"

namespace brevanor {

// The texts around a grid of the resource (print kind), under the options; longueur 0 long,
// 1 short, 2 shortest.
// The main-teacher line: a teacher's classes (bit 0), a class's main teachers (bit 4; a part
// and a student through their class); empty otherwise or when there is none.
std::string LibelleProfesseursPrincipauxImp(TNetBase* base, std::uint32_t ressource, std::uint8_t genreImp,
                                            const TInfosComplementairesEmploi& infos, std::uint8_t longueur);
// A teacher's duration (dureeGrille in steps when not negative, else the weekly service), AHE
// and HSA figures, each piece ending in "; " but the last.
std::string LibelleServicesImp(TNetBase* base, std::uint32_t professeur, std::uint16_t infos,
                               std::int64_t dureeGrille, const std::string& texteHSA);
// The information text of the teacher, of the class, or of the student's class.
std::string LibelleInformationImp(TNetBase* base, std::uint32_t ressource, std::uint8_t genreImp);
// A group's components: its classes, then its parts, joined by ", ", each followed by its
// headcount in brackets with avecEffectif.
std::string LibelleCompositionImp(TNetBase* base, std::uint32_t groupe, bool avecEffectif);
// The name of the document of a resource's pages.
std::string NomDocumentRessourceImp(TNetBase* base, std::uint32_t ressource, std::uint8_t genreImp);

class TImprimableEmploi : public TImprimableGrilleZOK {
  BV_CLASSE(TImprimableEmploi)

 public:
  // Owns the source; the options are new timetable options on the school's settings.
  TImprimableEmploi(TRapport& rapport, TPossede<TRessourcesGrilles> sources, const TReglagesGrilleEcole& reglages = {});

  TOptionsImprimableEmploi& GetOptionsEmploi() const;
  TRessourcesGrilles& Grilles() const;

  std::string GetNomDocument(std::int32_t page, bool& nouveau) override;
  // The title lines, the block's cursor moved below them.
  void DessinerTitreGrille(TBlocImpression& bloc) override;
  // The lines under the grid; columns: the teaching team's, else 1. Rebuilds the team.
  std::int32_t NombreLignesPied(TBlocImpression& bloc, TCoursDansGrille& cours, std::int32_t& colonnes) override;
  void DessinerPied(TBlocImpression& bloc, TCoursDansGrille& cours) override;
  void AppliquerPolices() override;

  // The teacher's HSA figure as the teacher list writes it (none: empty).
  std::function<std::string(std::uint32_t professeur)> TexteHSA;
  // The teaching team of the last grid laid out (none without bit 8).
  const TCommentaireEquipePedagogique* Commentaire() const { return commentaire_.get(); }

 protected:
  // The comment font of the options, black, bold or not, no other style.
  void PoliceCommentaire(TCanevasImp& c, bool gras) const;

 private:
  struct TLignePied {
    std::string Texte;
    bool Legende = false;   // the priority legend, the footer text after it when it fits
    bool Centree = false;   // the footer text
  };
  struct TPied {
    std::vector<TLignePied> Lignes;
    std::int32_t LignesEquipe = 0;
  };
  TPied ComposerPied(TBlocImpression& bloc, TCoursDansGrille& cours);
  bool AvecLegende() const;

  std::unique_ptr<TCommentaireEquipePedagogique> commentaire_;
};

}  // namespace brevanor
