#pragma once
// The daily study-hall headcount: for one day of one week, how many students of each class and
// class part are in study hall at each step of the day, and the total per step. The numbers
// come from a one-week class model of the study hall, recomputed only when the week, the
// motives, the time-range options or the extracted-classes choice change (a change of day
// alone rebuilds the rows from the same model). One row per class or class part, a class first
// and its parts under it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "ui/kit/models/TableAffichage.h"

namespace brevanor {

class IInfosPermanenceJournaliere;
class TNetBase;
class TPermanence;

// One headcount at one step.
struct TypeEffectifPermanence {
  std::int32_t Nombre = 0;
  bool Majore = false;  // an upper bound: some parts of the class are busy
  bool Exact = false;   // the number is certain

  void Initialiser(std::int32_t nombre, bool majore, bool exact) { Nombre = nombre, Majore = majore, Exact = exact; }
  void Combiner(const TypeEffectifPermanence& autre) {
    Nombre += autre.Nombre;
    Majore = Majore || autre.Majore;
    Exact = Exact && autre.Exact;
  }
  // "<= n" for an upper bound, "n ?" when uncertain, "n" otherwise (0 always reads "0").
  std::string Texte() const;
};

// The headcounts of the steps of a day that have one (ascending steps).
using TEffectifsParPas = std::map<std::uint32_t, TypeEffectifPermanence>;

struct TypeAffichagePermanenceJournaliere {
  std::string Classe;     // the class's name (a part's class's)
  std::string Partition;  // a part's partition; empty for a class
  std::string Nom;        // the class's name, or the part's
  std::int32_t Effectif = 0;
  std::uint8_t Genre = 0;  // 2 class, 3 class part
  std::uint32_t Ressource = 0;
  TEffectifsParPas EffectifsParPas;

  // A part: four blanks, "<partition> " and its name; a class: its name.
  std::string TexteNom() const;
  // "(headcount)".
  std::string TexteEffectif() const;
  bool ContientPas(std::uint32_t pas) const { return EffectifsParPas.contains(pas); }
  bool EstCertain(std::uint32_t pas) const;
  // The first (going back) or last (going forward) step of the run of steps around the step
  // that all have a value of the same certainty; -1 when the step has none.
  std::int32_t DebutPlage(std::uint32_t pas) const;
  std::int32_t FinPlage(std::uint32_t pas) const;
  // The step's text; empty when none.
  std::string TexteEffectifPas(std::uint32_t pas) const;
  bool Italique() const { return Genre == 3; }
};

extern template class TTableAffichage<TypeAffichagePermanenceJournaliere>;
extern template class TIndexTableAffichage<TypeAffichagePermanenceJournaliere>;

// The rows, one unique index on the class, the partition and the name.
class TAffichagePermanenceJournaliere : public TTableAffichage<TypeAffichagePermanenceJournaliere> {
 public:
  TAffichagePermanenceJournaliere();
  TIndexTableAffichage<TypeAffichagePermanenceJournaliere>* Index;  // owned by the table
};

class TInfosAffichagePemanenceJournaliere {
 public:
  explicit TInfosAffichagePemanenceJournaliere(TNetBase* base);
  ~TInfosAffichagePemanenceJournaliere();

  void Vider();
  // Rebuilds the rows and totals of the day; the study-hall model is computed again only when
  // the week, motives, options or extracted-classes choice differ from the last ones. With
  // patience the work runs under the waiting window.
  void Calculer(std::int32_t semaine, std::int32_t jour, std::uint8_t motifs, std::uint8_t plages,
                bool classesExtraites, bool avecPatience);
  std::uint32_t NombreLignes() const { return Table.Nombre(); }
  // The row of rank r (from 1) in index order.
  bool LireLigne(std::uint32_t rang, TypeAffichagePermanenceJournaliere& ligne) const;
  std::string TexteTotal(std::uint32_t pas) const;
  const TEffectifsParPas& Totaux() const { return TotauxParPas; }
  // How many times the study-hall model was computed (the rule above is seen through it).
  std::uint32_t NombreCalculsModele() const { return CalculsModele; }
  std::int32_t GetSemaine() const { return Semaine; }
  std::int32_t GetJour() const { return Jour; }
  std::uint8_t GetMotifs() const { return Motifs; }
  std::uint8_t GetPlages() const { return Plages; }
  bool GetClassesExtraites() const { return ClassesExtraites; }

 private:
  void ConstruireLignes();
  void ConstruireTotaux();
  std::uint32_t LigneDe(std::uint8_t genre, std::uint32_t numero);

  TNetBase* Base;
  std::int32_t Semaine = 1, Jour = 0;
  std::uint8_t Motifs = 0, Plages = 0;
  bool ClassesExtraites = false;
  bool Calcule = false;
  std::uint32_t CalculsModele = 0;
  std::unique_ptr<TPermanence> Permanence;
  TAffichagePermanenceJournaliere Table;
  TEffectifsParPas TotauxParPas;
};

// One day of the daily study hall as the daily study-hall print reads it, computed by this
// model.
std::unique_ptr<IInfosPermanenceJournaliere> CreerJourPermanenceJournaliere(TNetBase* base);

// The daily study-hall window's sizes for its size class (1 to 7, another taken to the nearest):
// the width of the row titles and of their headcount part, the point sizes of the week chooser's
// month names and of the message shown instead of the planning (one point less without the
// application's large fonts).
struct TDispositionPlanningPermanence {
  int LargeurTitres = 150, LargeurEffectif = 30, PoliceMois = 8, PoliceMessage = 10;
};
TDispositionPlanningPermanence DispositionPlanningPermanence(int classeTaille, bool grandesPolices);

// Where a column title of the planning is drawn, from its column's left edge and width and the
// text's width: a text wider than the column less 4 widens the rectangle by half the excess on
// each side; a title centred on the boundary before its step shifts it half a column left.
struct TRectangleTitreColonne {
  int Gauche = 0, Largeur = 0;
};
TRectangleTitreColonne RectangleTitreColonne(int gauche, int largeurColonne, int largeurTexte, bool surLaLimite);

}  // namespace brevanor
