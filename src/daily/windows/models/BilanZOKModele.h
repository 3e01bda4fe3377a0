#pragma once
// The timetable balance: over a span of dates, the hours of courses the timetable planned
// against those held once cancellations, substitutions and replacements are counted, and the
// gap, as a tree by subject (with class levels and classes), by class (levels, classes with
// their parts, resources, subjects) or by teacher (with subjects). A class part absent during a
// class course gets a reduced row of the hours it really had.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Duree.h"
#include "print/daily/BilanImp.h"
#include "ui/kit/models/TableAffichage.h"

namespace brevanor {

class TNetBase;

enum : std::uint8_t { NB_Matiere = 0, NB_Niveau = 1, NB_Classe = 2, NB_Ressource = 3 };
enum : std::uint8_t { MB_Matiere = 0, MB_Classe = 1, MB_Professeur = 2 };

struct TLigneBilanZOK {
  bool Visible = false;
  bool Deploye = false;
  std::uint8_t Nature = 0;
  std::uint32_t Niveau = 0;
  std::string CodeMatiere, NomNiveau, NomGroupe, Partition, NomRessource, PartitionReduite, PartieReduite;
  TDuree HeuresPrevues, HeuresAssurees, Ecart;
  bool EstReduite() const { return !PartieReduite.empty(); }
};

extern template class TTableAffichage<TLigneBilanZOK>;
extern template class TIndexTableAffichage<TLigneBilanZOK>;

class TTableBilanZOK : public TTableAffichage<TLigneBilanZOK> {
 public:
  TTableBilanZOK();
  TIndexTableAffichage<TLigneBilanZOK>* Index1;  // shown first, subject, level, group, partition, resource, level
  TIndexTableAffichage<TLigneBilanZOK>* Index2;  // unique: the key of a row
  TIndexTableAffichage<TLigneBilanZOK>* Index3;  // shown first, level, group, partition, resource, subject...
  TIndexTableAffichage<TLigneBilanZOK>* Index4;  // index 3 without the shown flag
};

class TInfosAffichageBilanZOK {
 public:
  explicit TInfosAffichageBilanZOK(TNetBase* base);

  // The label of a class's level; empty for none. Set only while the base manages class levels.
  std::function<std::string(std::uint32_t classe)> LibelleNiveau;
  bool NiveauxGeres() const { return static_cast<bool>(LibelleNiveau); }
  // The class levels managed or not: managed, a class's level is the label of the base's level
  // the class names (empty for none); the next computation follows.
  void GererNiveaux(bool avec);

  void Calculer(std::uint8_t mode, double debut, double fin);
  std::uint8_t NombreNiveauxBilan() const;
  // The shown level of a nature (0 when the mode has none) and back.
  std::uint32_t NiveauDeLigne(std::uint8_t nature) const;
  std::uint8_t NatureDeNiveau(std::uint32_t niveau) const;
  // The position of a column ("ColMatiere", "ColNiveau", "ColRessource", "ColHPrevues",
  // "ColHAssurees", "ColEcart") in the mode; -1 hidden.
  std::int32_t PositionColonneBilan(const std::string& colonne) const;
  void SetNiveauAfficheBilan(std::uint32_t niveau);
  bool BasculerLigneBilan(std::uint32_t rang);
  std::uint32_t NombreLignesVisiblesBilan() const;
  bool LireLigneBilan(std::uint32_t rang, TLigneBilanZOK& ligne) const;

  std::uint8_t ModeBilan = 0;
  std::uint32_t NiveauAffiche = 1;
  double DateDebut = 0, DateFin = 0;
  TDuree TotalPrevu, TotalAssure;
  const TTableBilanZOK& Lignes() const { return *Table; }
  TNetBase* BaseBilan() const { return Base; }

 private:
  struct TCle;
  void TraiterCours(std::uint32_t cours);
  void AjouterLigne(std::uint8_t nature, std::uint32_t matiere, std::uint8_t genre, std::uint32_t ressource,
                    std::uint32_t partieReduite, TDuree prevu, TDuree assure);
  void AjouterLignesRessource(std::uint8_t genre, std::uint32_t ressource, const std::vector<std::uint32_t>& matieres,
                              TDuree prevu, TDuree assure);
  void SupprimerLignesPartiesInutiles();
  const TIndexTableAffichage<TLigneBilanZOK>& IndexAffichage() const;
  const TIndexTableAffichage<TLigneBilanZOK>& IndexParcours() const;

  TNetBase* Base;
  std::unique_ptr<TTableBilanZOK> Table;
  std::int64_t PlaceDebut = 0, PlaceFin = 0;
  TypeDomaineHebdomadaire Semaines;
  std::vector<std::uint32_t> PartiesAbsentes, ClassesPartiesAbsentes;
};

// The balance as its print reads it: the display's balance (not owned), as far as it is expanded.
class TBilanZOKPourImpression : public IInfosAffichageBilanZOK {
 public:
  explicit TBilanZOKPourImpression(const TInfosAffichageBilanZOK& bilan) : Bilan(bilan) {}
  std::uint8_t Mode() const override { return Bilan.ModeBilan; }
  double PremiereDate() const override { return Bilan.DateDebut; }
  double DerniereDate() const override { return Bilan.DateFin; }
  std::int32_t Profondeur() const override { return Bilan.NombreNiveauxBilan(); }
  TDuree TotalPrevu() const override { return Bilan.TotalPrevu; }
  TDuree TotalAssure() const override { return Bilan.TotalAssure; }
  std::int32_t NombreLignesVisibles() const override {
    return static_cast<std::int32_t>(Bilan.NombreLignesVisiblesBilan());
  }
  bool Ligne(std::int32_t n, TLigneBilan& ligne) const override;

 private:
  const TInfosAffichageBilanZOK& Bilan;
};

// The hint keys of the level buttons, one per level of the mode, levels managed or not.
std::vector<const char*> ClesAidesNiveauxBilan(std::uint8_t mode, bool niveauxGeres);

// The balance's week strip. The weeks of the span (from the week of its start to that of its end)
// the year's first day given; and the span a user's choice of weeks gives: no week, the week of
// the remembered start; weeks not in one run, the run from the first to the last; the Monday of
// the first week to the Sunday of the last.
TypeDomaineHebdomadaire SemainesDeDatesBilan(double premierJour, double debut, double fin);
std::pair<double, double> DatesDeSemainesBilan(double premierJour, const TypeDomaineHebdomadaire& choix,
                                               double debutMemorise);

}  // namespace brevanor

