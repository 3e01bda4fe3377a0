#pragma once
// The rules of the dialog of the updated export to KLUDA: the school year its week control
// shows, the label of each week, the chosen weeks and file, and when the export may go.
#include <cstdint>
#include <string>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TContexteApplication;

class TModeleExportKluda {
 public:
  // The school year from its first to its last day; the number of weeks follows.
  void DefinirAnnee(double premierJour, double dernierJour);
  // The current base's school year (nothing changes without a base).
  void DefinirAnneeDeLaBase(TContexteApplication& contexte);

  double PremierJour() const { return premierJour_; }
  double DernierJour() const { return dernierJour_; }
  int NombreSemaines() const { return nombreSemaines_; }
  // The days in the short date format ("dd/mm/yyyy").
  std::string TextePremierJour() const;
  std::string TexteDernierJour() const;
  // The calendar label of week n (from 1), counted from the first day.
  std::string LibelleSemaine(int semaine) const;

  // "Exporter" is enabled only while the week set is not empty.
  bool ExporterActif() const { return !Semaines.EstVide(); }
  // The folder and the extension of the current file name, for the save dialog.
  std::string Dossier() const;
  std::string Extension() const;
  // A file chosen in the save dialog: kept, and true (the dialog closes with confirmation)
  // when it is not empty and some week is chosen.
  bool ChoisirFichier(const std::string& chemin);

  TypeDomaineHebdomadaire Semaines;
  std::string NomFichier;

 private:
  double premierJour_ = 0;
  double dernierJour_ = 0;
  int nombreSemaines_ = 0;
};

}  // namespace brevanor
