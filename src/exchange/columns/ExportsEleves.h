#pragma once
// The column export of the students: one row per extracted student, in the order of name and
// first name, with the student's identity, schooling, options and address, and the identity
// and address of the first and second guardians. The previous year's columns exist only with
// "AnneePrecedente", the regimes' with "GestionPermanence", the exit information and the
// schooling dates with "InfosSortieEleves", the statuses with "StatutsEleves", the transport
// with "AdhesionTransport", the SMS consents with "GestionSMS".
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "exchange/columns/ExportsRessources.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Eleves.h"
#include "model/people/Responsables.h"

namespace brevanor {

class TExportEnColonnesEleve : public TExportEnColonnesDeclare<TExportEnColonnesEleve> {
 public:
  TExportEnColonnesEleve(TNetBase* base, TServicesExportRessources* services = nullptr,
                         const TProprietes* options = nullptr);
  static std::span<const TColonneExport<TExportEnColonnesEleve>> Colonnes();
  // The walk keeps the current record of every table of the base as it was.
  void Debut() override;
  void Fin() override;
  bool Suivant(TExport& exportation) override;
  void Titre(std::string& texte) override;
  void NomFichierParDefaut(std::string& texte) override { texte = "EXP_ELEV"; }

  // The code of the subject at that rank (1 to 12) of the row's options of the year (0 the
  // current one, 1 the previous one); empty when none.
  std::string TexteOption(std::uint8_t annee, std::int32_t rang) const;

  // The row: the student, its guardians record (Responsables.Eleve 0: none) and each guardian
  // (Trouve false: none, its columns empty).
  std::uint32_t Eleve = 0;
  TypeEleve Article;
  TypeResponsablesEleve Responsables;
  struct TResponsableLigne {
    bool Trouve = false;
    TypeResponsable Article;
  };
  std::array<TResponsableLigne, 2> ResponsablesLigne;

 private:
  std::array<std::map<std::int32_t, std::uint32_t>, 2> options_;  // rank -> subject, by year
};

}  // namespace brevanor
