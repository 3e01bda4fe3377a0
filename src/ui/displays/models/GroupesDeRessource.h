#pragma once
// The model behind the groups of resources: given the resources selected in a display's list
// (teachers, or classes and class parts) and a period, the groups they teach or belong to, each
// with the subject common to its class parts, and the components of any chosen subset of those
// groups (class, partition, part, headcount). The groups window shows it; the groups of classes
// and of teachers prints read it through TListeGroupeDeRessource, one list per chosen resource.
//
// The window's entry points: Remplir (the elements of its display's selection, their conversion
// to resources, the period, the waiting window) at each refresh; SetMode with its display kind;
// GroupeDeRang / NombreGroupes and GroupeCommunALaSelection (bold rows) for the groups list;
// ViderGroupesSelectionnes and SelectionnerGroupeDeRang when the user chooses groups, then
// ComposanteDeRang / NombreComposantes and ComposanteEstLaSelection (bold rows) for the
// components list; the row colours below for both lists.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ui/displays/models/TableAffichageGroupes.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class TNetBase;

// Mode values: the groups a teacher teaches, the groups classes and parts belong to.
inline constexpr std::uint8_t ModeGroupesClasses = 0;
inline constexpr std::uint8_t ModeGroupesProfesseurs = 1;

// An element of a display's selection turned into its resource; false when it has none.
using TConversionElement = std::function<bool(std::uint32_t element, std::uint8_t& genre, std::uint32_t& numero)>;
// Runs the work under the waiting window showing the text (none: the work runs as it is).
using TExecuterAvecPatience = std::function<void(const std::string& texte, const std::function<void()>& travail)>;

class TInfosAffichageGroupesDeRessource {
 public:
  explicit TInfosAffichageGroupesDeRessource(TNetBase* base);
  virtual ~TInfosAffichageGroupesDeRessource();
  TInfosAffichageGroupesDeRessource(const TInfosAffichageGroupesDeRessource&) = delete;
  TInfosAffichageGroupesDeRessource& operator=(const TInfosAffichageGroupesDeRessource&) = delete;

  // Read by the window and the print; changed only here.
  std::uint8_t Mode = ModeGroupesProfesseurs;
  TEnsemblePaires Selection;
  std::set<std::uint32_t> GroupesSelectionnes;
  std::uint32_t Periode = 0;  // the whole-year period at creation

  void SetMode(std::uint8_t mode) { Mode = mode; }
  // Starts from empty tables and sets: each element converted to its resource, the period
  // kept, then Calculer under the waiting window ("Veuillez patienter ...").
  void Remplir(const std::vector<std::uint32_t>& elements, const TConversionElement& conversion, std::uint32_t periode,
               const TExecuterAvecPatience& patience = {});
  // The groups of each selected resource by its genre (teachers: the groups of their normal
  // courses in the period; classes and parts: the groups having them, a class's parts
  // included), then the components of those groups.
  void Calculer();
  void ViderTables();
  void ViderGroupesSelectionnes() { GroupesSelectionnes.clear(); }
  void SelectionnerGroupeDeRang(std::uint32_t rang);

  // Ranks from 1, in name order; false and an empty record outside the lists.
  bool GroupeDeRang(std::uint32_t rang, TypeAffichageGroupeDeRessource& groupe) const;
  std::uint32_t NombreGroupes() const;
  // The components of the chosen groups, each once, in class, partition and part name order.
  bool ComposanteDeRang(std::uint32_t rang, TypeAffichageComposantesDeGroupe& composante) const;
  std::uint32_t NombreComposantes() const;
  // The group was found through every selected resource and only them.
  bool GroupeCommunALaSelection(std::uint32_t rang) const;
  // The one selected resource names the component (a class: its own row and its parts' rows).
  bool ComposanteEstLaSelection(std::uint32_t rang) const;

  static void ViderGroupe(TypeAffichageGroupeDeRessource& groupe) { groupe.Vider(); }
  static void InitialiserComposante(TypeAffichageComposantesDeGroupe& composante) { composante.Initialiser(); }

  TNetBase* Base() const { return BaseAffichage; }
  const TAffichageGroupesDeRessource& Groupes() const { return *TableGroupes; }
  const TAffichageComposantesDeGroupe& Composantes() const { return *TableComposantes; }

 private:
  void AjouterGroupesDuProfesseur(const TPaireRessource& paire);
  void AjouterGroupesDeClasseOuPartie(const TPaireRessource& paire);
  void AjouterGroupe(std::uint32_t groupe, const TPaireRessource& paire);
  void MatiereDuGroupe(std::uint32_t groupe, std::string& code, std::string& libelle) const;
  void ConstruireComposantes();
  // The n-th component (from 1) of the chosen groups in name order; nil when none.
  const TypeAffichageComposantesDeGroupe* ComposanteChoisie(std::uint32_t rang, std::uint32_t* nombre) const;

  TNetBase* BaseAffichage;  // not owned
  std::unique_ptr<TAffichageGroupesDeRessource> TableGroupes;
  std::unique_ptr<TAffichageComposantesDeGroupe> TableComposantes;
};

// The model as the print uses it.
class TInfosImpressionGroupesDeRessource : public TInfosAffichageGroupesDeRessource {
 public:
  using TInfosAffichageGroupesDeRessource::TInfosAffichageGroupesDeRessource;
};

// Colour callbacks of the display's lists: the colour proposed, whatever the flag; the colour
// proposed when the flag is set, else the second colour of the list's colour set.
TColor CouleurInchangee(TColor couleur, const TJeuxCouleurs& jeu, bool drapeau);
TColor CouleurSelonJeu(TColor couleur, const TJeuxCouleurs& jeu, bool drapeau);
// Row colours of the two lists: a selected row has the colour given, another the second colour
// of the list's colour set; the text colour is the one given.
TColor CouleurFondLigneGroupe(const TypeAffichageGroupeDeRessource& groupe, TColor couleur, const TJeuxCouleurs& jeu,
                              bool selectionne);
TColor CouleurFondLigneComposante(const TypeAffichageComposantesDeGroupe& composante, TColor couleur,
                                  const TJeuxCouleurs& jeu, bool selectionne);
TColor CouleurTexteLigneGroupe(const TypeAffichageGroupeDeRessource& groupe, TColor couleur, const TJeuxCouleurs& jeu,
                               bool selectionne);
TColor CouleurTexteLigneComposante(const TypeAffichageComposantesDeGroupe& composante, TColor couleur,
                                   const TJeuxCouleurs& jeu, bool selectionne);

// ---- The print of groups and components

// The list source of the print for one chosen resource: a model of that mode whose selection is
// that resource and whose period is given, computed at creation; it walks the groups in name
// order, making each in turn the only chosen group.
class TListeGroupeDeRessource {
 public:
  TListeGroupeDeRessource(TNetBase* base, std::uint8_t mode, std::uint32_t periode, const TPaireRessource& ressource);

  // To the first group; the next one; false once past the last group.
  void Premier();
  bool Suivant();
  bool Fini() const;
  // The current group's name, its components' count, its i-th component (from 1).
  std::string Nom() const;
  std::uint32_t NombreComposantes() const { return Infos.NombreComposantes(); }
  bool Composante(std::uint32_t i, TypeAffichageComposantesDeGroupe& composante) const {
    return Infos.ComposanteDeRang(i, composante);
  }
  const TInfosImpressionGroupesDeRessource& Modele() const { return Infos; }

 private:
  void Choisir();
  TInfosImpressionGroupesDeRessource Infos;
  std::uint32_t Faits = 0;  // groups done before the current one
};

}  // namespace brevanor
