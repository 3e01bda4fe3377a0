#pragma once
// The labels of resources by genre (0 teacher, 1 group, 2 class, 3 class part, 4 room;
// extended genres 5 pupil and 6 guardian) and the list text of a course's resources. Names
// come from the class services of the base (IRessourcesClasses); text is measured through a
// small canvas interface that the control kit fills. A label of a resource given by number
// never moves the genre's table.
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <string_view>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
struct IRessourcesClasses;
struct IRessourcesRelations;

// Where a label is measured: the width of a text, and the kit's fitting of a text to a
// width (cut and ended with "..." when too wide).
struct ICanevasTexte {
  virtual ~ICanevasTexte() = default;
  virtual std::int32_t LargeurTexte(std::string_view texte) = 0;
  virtual std::string AjusterTexte(std::string_view texte, std::int32_t largeur) = 0;
};

// The display state the labels read, held per base in the context.
struct TEtatLibelles {
  static constexpr std::uint8_t TypeGroupesParNom = 7;  // groups always shown by their plain name
  std::uint8_t TypeAffichage = 0;
  std::int32_t GenreEnClair = -1;  // the genre shown in full (-1: none)
  std::int32_t FormatPartie = 2;   // class-part name format: 0 (shortest), 1 or 2
};
TEtatLibelles& EtatLibelles(TContexteApplication& contexte, std::int32_t numeroBase);

inline constexpr std::int32_t LargeurSansLimite = std::numeric_limits<std::int32_t>::max();

class TLibellesRessources {
 public:
  // Not owned; relations and base may be nil (no simultaneous tally then).
  TLibellesRessources(IRessourcesClasses* classes, const TEtatLibelles& etat, IRessourcesRelations* relations = nullptr,
                      TNetBase* base = nullptr);
  // The services and display state of the base.
  explicit TLibellesRessources(TNetBase* base);

  // The name of the current resource of the genre (teacher and class part in the formats
  // given); empty for another genre. The extended form adds pupils and guardians.
  std::string LibelleCourantDuGenre(std::uint8_t genre, std::int32_t formatProfesseur, std::int32_t formatPartie);
  std::string LibelleCourantDuGenreEtendu(std::uint8_t genre, std::int32_t formatProfesseur, std::int32_t formatPartie);
  // LibelleCourantDuGenre with the class-part format 2.
  std::string NomCourantDuGenre(std::uint8_t genre, std::int32_t formatProfesseur);
  // The same for a resource given by number; empty when it does not exist.
  std::string LibelleRessource(std::uint8_t genre, std::uint32_t numero, std::int32_t formatProfesseur,
                               std::int32_t formatPartie);
  std::string LibelleRessourceEtendu(std::uint8_t genre, std::uint32_t numero, std::int32_t formatProfesseur,
                                     std::int32_t formatPartie);
  // The short label: groups by name in the display kind 7; the genre shown in full and the
  // genres other than classes and parts by name; a part in the current format; a class
  // after six blanks when indented.
  std::string LibelleCourtCourantDuGenre(std::uint8_t genre, std::int32_t formatProfesseur, bool retrait);
  std::string LibelleCourtDuGenre(std::uint8_t genre, std::uint32_t numero, std::int32_t formatProfesseur,
                                  bool retrait);
  // The label fitted to the width on the canvas (none: not measured); a class part's name
  // goes to shorter formats (1, 2, then 0) while it is at least that wide.
  std::string LibelleAffichageRessourceCourante(std::uint8_t genre, ICanevasTexte* canevas, std::int32_t largeur,
                                                std::string_view suffixe, bool retrait,
                                                std::int32_t formatProfesseur);
  std::string LibelleAffichageRessource(std::uint8_t genre, std::uint32_t numero, ICanevasTexte* canevas,
                                        std::string_view suffixe, bool retrait, std::int32_t formatProfesseur,
                                        std::int32_t largeur);
  // Appends the resource's label to a list text (", " between labels; a group between "[ ]",
  // a part between "< >" in the format 0; " (n)" when a resource that can take several
  // courses at once is n > 1 times in the course in one of the weeks) and its genre to the
  // set of genres (bit g for genre g).
  void AjouterLibelleRessource(std::uint8_t genre, std::uint32_t numero, bool court,
                               const TypeDomaineHebdomadaire& semaines, std::uint32_t cours, std::string& texte,
                               std::uint8_t& genres);
  // The list text of the course's resources that meet the weeks, genre by genre.
  std::string TexteRessourcesDuCours(std::uint32_t cours, bool court, const TypeDomaineHebdomadaire& semaines,
                                     std::uint8_t& genres);

 private:
  std::uint32_t Courant(std::uint8_t genre) const;
  std::string Libelle(std::uint8_t genre, std::uint32_t numero, std::int32_t formatProfesseur,
                      std::int32_t formatPartie, bool etendu) const;
  std::string Court(std::uint8_t genre, std::uint32_t numero, std::int32_t formatProfesseur, bool retrait) const;
  std::string Affichage(std::uint8_t genre, std::uint32_t numero, ICanevasTexte* canevas, std::int32_t largeur,
                        std::string_view suffixe, bool retrait, std::int32_t formatProfesseur) const;
  bool Existe(std::uint8_t genre, std::uint32_t numero) const;

  IRessourcesClasses* Classes;
  TEtatLibelles Etat;
  IRessourcesRelations* Relations;
  TNetBase* Base;
};

}  // namespace brevanor
