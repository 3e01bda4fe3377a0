#pragma once
// The teaching teams print of classes and class parts: for each resource a heading (name,
// head count, main teachers over up to three lines) and its team's entries side by side (the
// teacher and, as asked, the subject and the weekly hours, the first text followed by a dot
// leader), the entries filling the columns top to bottom; one list per page or the lists one
// after the other. The entries per row come from the widest texts of every team printed, or,
// one list per page, from each list's size: each list keeps its own on all its pages.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "print/lists/ListesRessources.h"

namespace brevanor {

class TProprietes;
class ISourcesRessourcesImp;

// The options in the dialog's bag (all true by default).
struct TOptionsEquipesPedagogiques {
  bool Matieres = true;         // "ImprimerMatiereProf"
  bool Heures = true;           // "ImprimerHeureProf"
  bool UneListeParPage = true;  // "UneListeParPage"
  bool TriMatiere = true;       // "TriMatiere": by subject, else by teacher
};
TOptionsEquipesPedagogiques LireOptionsEquipesPedagogiques(const TProprietes* sac);
void EcrireOptionsEquipesPedagogiques(TProprietes& sac, const TOptionsEquipesPedagogiques& o);

// One member of a team: the teacher's civility and name (format 2), the subject's label, the
// weekly hours as text.
struct TMembreEquipeListe {
  std::string Civilite, Nom, Matiere, Heures;
};
// A resource's heading: its heading text (kind and name, head count), the main teachers'
// names (format 5; a class's only).
struct TEquipeListe {
  std::uint32_t Ressource = 0;
  std::uint8_t GenreImp = 0;
  std::string Titre;
  std::vector<std::string> ProfsPrincipaux;
  std::vector<TMembreEquipeListe> Membres;
};
// The team of a class or part in the builder's order, its members of no hours left out.
TEquipeListe EquipeListe(TNetBase* base, std::uint32_t ressource, std::uint8_t genreImp, bool matieres,
                         bool sansRessourcesLiees);

// The widths of the entries' texts, in hundredths of a centimetre: W0 the widest teacher,
// W1 the widest subject, W2 the widest hours (each between two "X"; an empty text 0), W3 ":"
// between two "X".
struct TLargeursEquipes {
  std::int32_t Nom = 0, Matiere = 0, Heures = 0, DeuxPoints = 0;
};
TLargeursEquipes LargeursEquipes(const std::vector<TEquipeListe>& equipes,
                                 const std::function<std::int32_t(std::string_view)>& largeur);
// The width of an entry, and the entries a width in millimetres holds (at least 1).
std::int32_t LargeurEntreeEquipe(const TLargeursEquipes& l, const TOptionsEquipesPedagogiques& o);
std::int32_t EntreesParLigneEquipe(const TLargeursEquipes& l, const TOptionsEquipesPedagogiques& o, double largeurMm);

// Row kinds and the texts of an entry.
inline constexpr std::int32_t SorteBlancheEquipe = 0, SorteEntreesEquipe = 1, SorteTitreEquipe = 2;
inline std::int32_t TextesParEntreeEquipe(const TOptionsEquipesPedagogiques& o) {
  return 1 + (o.Matieres ? 1 : 0) + (o.Heures ? 1 : 0);
}

// What laying the rows out measures: how many lines a heading wraps to at the printable width.
struct TMiseEnPageEquipes {
  std::int32_t LignesParPage = 1;
  std::int32_t EntreesParLigne = 1;  // the run's value, lists one after the other
  std::function<std::int32_t(std::string_view)> LignesTitre;
};
std::vector<TLigneListeRessource> LignesEquipesPedagogiques(const std::vector<TEquipeListe>& equipes,
                                                            const TOptionsEquipesPedagogiques& o,
                                                            const TMiseEnPageEquipes& page);

// The printable: the entry columns of the page's own list, the headings over the whole width.
class TImprimableEquipesPedagogiques : public TImprimableListeRessources {
  BV_CLASSE(TImprimableEquipesPedagogiques)

 public:
  using TImprimableListeRessources::TImprimableListeRessources;
  void DefinirColonnes() override;
  TOptionsEquipesPedagogiques OptionsRun;
  TLargeursEquipes Largeurs;
  std::int32_t EntreesParLigne = 1;  // the run's value when a page's row names none

 private:
  void DessinerCellule(std::int32_t role, std::int32_t index, bool premier, const TRect& r, TCanevasImp& c);
};

extern const TDeclarationListeRessource DeclarationEquipesPedagogiques;

// The dialog's contents: the classes and parts of a data choice (print list kind 3), their
// counts and detail texts, the rows of a run on the report's measuring page.
class TContenuEquipesPedagogiquesImp : public TContenuMembreListe<TImprimableEquipesPedagogiques> {
 public:
  TContenuEquipesPedagogiquesImp(TNetBase* base, ISourcesRessourcesImp& sources, bool sansRessourcesLiees = false);
  std::array<std::uint32_t, 3> Comptes() override;
  std::array<std::string, 3> TextesDetail() override;
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  TPanneauMembre PanneauMembre() const override { return {6, 20, true}; }
  bool* ValeurOption(std::int32_t valeur) override;
  void LireOptions(const TProprietes* sac) override { Options = LireOptionsEquipesPedagogiques(sac); }
  void EcrireOptions(TProprietes& sac) override { EcrireOptionsEquipesPedagogiques(sac, Options); }
  TOptionsEquipesPedagogiques Options;

 private:
  ISourcesRessourcesImp& Sources;
  bool SansRessourcesLiees;
};

}  // namespace brevanor
