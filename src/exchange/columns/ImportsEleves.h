#pragma once
// The column import of the students: one student a line, found by name, first name and
// birth date or created, with its schooling of the current and of the previous year, its
// options, its class and up to two guardians (each found by name, first names, first address
// line and civility, or created) linked to it with their kinship and whether they receive the
// school's mail. Every change goes through the kinds' orders; a preview only converts and
// checks the line.
#include <cstdint>
#include <set>
#include <string>

#include "exchange/columns/DeclarationsChampsImport.h"
#include "exchange/columns/ImportationEnColonnes.h"

namespace brevanor {

struct TypeEleve;

class TImportEnColonnesEleve : public TImportationEnColonnes {
 public:
  explicit TImportEnColonnesEleve(ICiblesImport* cibles = nullptr);

  void DefinirChamps() override;
  // Outside a preview, a base that does not manage students asks to switch it on; refused,
  // the import is cancelled (ZOKExceptionAnnulation).
  void Debut() override;
  void TraiterLigne(int numeroLigne, const TCorrespondanceImport& correspondance) override;
  // The students' list sorted again and shown; the guardians that lost their last student in
  // this run deleted.
  void Fin() override;
  void Titre(std::string& texte) const override;

  // A and B differ once each is trimmed, made plain ASCII and put in upper case.
  static bool TextesDifferents(const std::string& a, const std::string& b);

 private:
  std::int32_t CreerEleve(const TCorrespondanceImport& correspondance, TypeEleve& fiche);
  bool ModifierEleve(const TCorrespondanceImport& correspondance, std::int32_t eleve);
  // The line's fields written into the record: on an existing student, the first name and
  // the birth date only when it has none, every other field only when given.
  void Remplir(const TCorrespondanceImport& correspondance, TypeEleve& fiche, bool existant);
  void ImporterOptions(std::uint8_t annee, std::int32_t eleve);
  // The guardian of the set ("R1" or "R2"); 0 when none.
  std::int32_t ImporterResponsable(const TCorrespondanceImport& correspondance, int rang);
  void LierResponsables(const TCorrespondanceImport& correspondance, std::int32_t eleve, std::int32_t r1,
                        std::int32_t r2);
  // Whether the second guardian receives mail when its field is not mapped: not at the first
  // one's address, and with a civility.
  bool SecondDestinataire(std::int32_t r1, std::int32_t r2);
  bool Associe(const TCorrespondanceImport& correspondance, const std::string& nom) const;

  // The guardians replaced in a student's record during the run, and those created.
  std::set<std::uint32_t> candidatsOrphelins_;
};

}  // namespace brevanor
