#pragma once
// The forecast class list's logic: the forecast classes sorted on the name, their MEF codes,
// their headcount or their level's label (then the name), the texts of the four columns, and
// the actions on the selected classes (select all, give a level, delete), each through the
// forecast class orders in one base transaction. The class without a name is never a row.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forecast/windows/models/ListeMEFPrevision.h"

namespace brevanor {

class TNetBase;

// The sort modes: name, MEF codes, headcount, level.
inline constexpr std::uint8_t TriClassesPrevNom = 0, TriClassesPrevMEF = 1, TriClassesPrevEffectif = 2,
                              TriClassesPrevNiveau = 3;
// The sort mode of a column ("ColMef" 1, "ColEffectif" 2, "ColNiveau" 3, any other 0).
std::uint8_t TriDeColonneClassesPrev(std::string_view colonne);

class TInfosAffichageClassePrev {
 public:
  TInfosAffichageClassePrev(TNetBase* base, IServicesListeMEF* services) : Base(base), Services(services) {}
  // The window's services while it is attached (nil: the defaults).
  void SetServices(IServicesListeMEF* services) { Services = services; }
  IServicesListeMEF* GetServices() const { return Services; }
  TNetBase* GetBase() const { return Base; }

  // The rows rebuilt from the base's forecast classes, in the sort mode's order.
  void Remplir();
  void SetTri(std::uint8_t mode);
  std::uint8_t GetTri() const { return Tri; }
  std::size_t NombreLignes() const { return Lignes.size(); }
  // The class at a display position (from 1); 0 when none.
  std::uint32_t ClasseALaPosition(std::size_t position) const;

  // The four columns' texts of a class.
  std::string GetNom(std::uint32_t classe) const;
  std::string GetMEFs(std::uint32_t classe) const;
  std::string GetEffectif(std::uint32_t classe) const;
  std::string GetNiveau(std::uint32_t classe) const;

  // The selected classes, in the order they were selected, without duplicates.
  std::vector<std::uint32_t> Selection;
  void ToutSelectionner();
  // The level chooser's row (from 1; 0: cancelled) given to every selected class that still
  // exists; false when cancelled or in consultation.
  bool AffecterNiveau();
  // The MEF choice of the selected classes that still exist (ChoixMEF); true when it was
  // validated and written.
  bool AffecterMEF();
  std::function<bool(const std::vector<std::uint32_t>&)> ChoixMEF;
  // The deletion asked once (the class's name for one class), then every selected class that
  // still exists deleted; the deleted ones leave the selection. True when one was deleted.
  bool SupprimerSelection();

  // The name typed on class N or on the creation row (0): at most 16 characters, an empty
  // name refused; a creation or a renaming, in one transaction, its refusal beeped and shown.
  TEditionMEF EditerNom(std::uint32_t classe, const TSaisieCellule& saisie);
  // The headcount typed on a class with exactly one MEF goes to its class-MEF link; a class
  // with none or several answers that the MEF choice is to be opened instead (choixMEF).
  TEditionMEF EditerEffectif(std::uint32_t classe, const TSaisieCellule& saisie, bool& choixMEF);
  // The class follows exactly one MEF: its headcount is typed in place (else the MEF choice).
  bool EffectifEnPlace(std::uint32_t classe) const;
  // The class made by the last creation from the creation row (0: none).
  std::uint32_t DerniereCreee = 0;

 private:
  IServicesListeMEF& Servir() { return Services != nullptr ? *Services : Defaut; }
  bool Consultation();
  void CalculerCles();

  struct TLigne {
    std::uint32_t Classe = 0;
    std::string Texte;
    std::uint32_t Nombre = 0;
  };
  TNetBase* Base;
  IServicesListeMEF* Services;
  IServicesListeMEF Defaut;
  std::uint8_t Tri = TriClassesPrevNom;
  std::vector<TLigne> Lignes;
};

// The distribution of the selected forecast classes' pupils: one row per MEF that one of them
// follows, with the MEF's code, its planned headcount, and each class's headcount in it (-1:
// the class does not follow it). The planned headcount is shown in red when it differs from the
// sum over the selected classes.
struct TLigneRepartitionClassesPrev {
  std::uint32_t MEF = 0;
  std::string Code;
  std::int32_t EffectifMEF = 0;
  bool Ecart = false;
  std::vector<std::int32_t> Effectifs;  // in the selection's order
};
std::vector<TLigneRepartitionClassesPrev> RepartitionClassesPrev(TNetBase* base,
                                                                 const std::vector<std::uint32_t>& classes);
// The distribution list's columns: the MEF column, then one per class sharing the free width
// (list width less the MEF column less 4), a quarter each, the first also the remainder; the
// class columns keep their own width when nothing is free.
inline constexpr int LargeurColonneMefRepartition = 150, LargeurColonneClasseRepartition = 70;
std::vector<int> LargeursRepartitionClassesPrev(int largeurListe, std::size_t nombreClasses);
// The distribution panel's height: the title, the list (at most 100) and 5; 0 (hidden) without
// a MEF row.
int HauteurPanneauRepartition(int hauteurTitre, int hauteurListe, std::size_t nombreLignes);

// The base's forecast class list logic, made when missing (kept in its forecast session).
TInfosAffichageClassePrev& InfosAffichageClassePrev(TNetBase* base);

}  // namespace brevanor
