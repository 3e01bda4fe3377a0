#include "exchange/columns/ExportKluda.h"

#include <filesystem>

#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "platform/Dates.h"
#include "ui/kit/models/Domaines.h"

namespace brevanor {

namespace {
constexpr const char* FormatDateCourt = "dd/mm/yyyy";
}  // namespace

void TModeleExportKluda::DefinirAnnee(double premierJour, double dernierJour) {
  premierJour_ = premierJour;
  const domaines::TDernierJour dernier = domaines::DernierJourEtSemaines(premierJour, dernierJour);
  dernierJour_ = dernier.Valide ? dernier.Jour : premierJour;
  nombreSemaines_ = dernier.Valide ? dernier.NombreSemaines : 0;
}

void TModeleExportKluda::DefinirAnneeDeLaBase(TContexteApplication& contexte) {
  if (const TypeInfosBase* infos = InfosBases(contexte, -1)) DefinirAnnee(infos->DebutAnnee(), infos->FinAnnee());
}

std::string TModeleExportKluda::TextePremierJour() const { return platform::FormaterDate(FormatDateCourt, premierJour_); }
std::string TModeleExportKluda::TexteDernierJour() const { return platform::FormaterDate(FormatDateCourt, dernierJour_); }

std::string TModeleExportKluda::LibelleSemaine(int semaine) const {
  return domaines::LibelleSemaine(semaine, true, premierJour_, false);
}

std::string TModeleExportKluda::Dossier() const {
  return std::filesystem::path(NomFichier).parent_path().string();
}

std::string TModeleExportKluda::Extension() const {
  return std::filesystem::path(NomFichier).extension().string();
}

bool TModeleExportKluda::ChoisirFichier(const std::string& chemin) {
  if (chemin.empty()) return false;
  NomFichier = chemin;
  return ExporterActif();
}

}  // namespace brevanor
