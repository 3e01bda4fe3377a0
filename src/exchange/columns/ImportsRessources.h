#pragma once
// The column imports of the resources: subjects, teachers with their administrative
// records, classes with their parts, rooms, and MEF with their subjects. Each kind is the
// constant table of its fields and what one line does to the base; every change goes through
// the kinds' orders. In a preview a line is only converted and checked.
#include <cstdint>
#include <span>
#include <string>

#include "exchange/columns/DeclarationsChampsImport.h"
#include "exchange/columns/ImportationEnColonnes.h"

namespace brevanor {

// What sets a resource kind apart: its fields, the label it counts under, its title and the
// list sorted again at its end.
struct TGenreImportRessource {
  std::span<const TDeclarationChampImport> Champs;
  const char* Libelle;  // translation key
  const char* Titre;    // translation key
  TGenreCibleImport Liste;
  bool AvecFin;
};

class TImportRessourceEnColonnes : public TImportationEnColonnes {
 public:
  TImportRessourceEnColonnes(const TGenreImportRessource& genre, ICiblesImport* cibles);

  void DefinirChamps() override;
  void Fin() override;
  void Titre(std::string& texte) const override;

 protected:
  // A created resource: joins the extraction of its kind and is counted under the label.
  void CompterNouvelle(TGenreCibleImport genre, std::int32_t position);
  // The creation of the record of that name that the kind's order refused: the line stops
  // with the order's message.
  [[noreturn]] void Refuser(const std::string& nom) const;
  // The discipline of the code and label parts of a split field, overridden by the code
  // and label of a set when they are given: found or created; 0 without a code.
  std::int32_t DisciplineDe(const std::string& multi, const std::string& code, const std::string& libelle);

  const TGenreImportRessource& Genre;
};

class TImportEnColonnesMatiere : public TImportRessourceEnColonnes {
 public:
  explicit TImportEnColonnesMatiere(ICiblesImport* cibles = nullptr);
  void TraiterLigne(int numeroLigne, const TCorrespondanceImport& correspondance) override;
};

class TImportEnColonnesProfesseur : public TImportRessourceEnColonnes {
 public:
  explicit TImportEnColonnesProfesseur(ICiblesImport* cibles = nullptr);
  void TraiterLigne(int numeroLigne, const TCorrespondanceImport& correspondance) override;

 private:
  // The administrative record of the teacher, made current (created when missing): its
  // given fields through its orders; true when the record changed.
  bool TraiterInfos(std::int32_t professeur);
};

class TImportEnColonnesClasse : public TImportRessourceEnColonnes {
 public:
  explicit TImportEnColonnesClasse(ICiblesImport* cibles = nullptr);
  void DefinirChamps() override;
  void Debut() override;
  void TraiterLigne(int numeroLigne, const TCorrespondanceImport& correspondance) override;
};

class TImportEnColonnesSalle : public TImportRessourceEnColonnes {
 public:
  explicit TImportEnColonnesSalle(ICiblesImport* cibles = nullptr);
  void TraiterLigne(int numeroLigne, const TCorrespondanceImport& correspondance) override;
};

class TImportEnColonnesMEF : public TImportRessourceEnColonnes {
 public:
  explicit TImportEnColonnesMEF(ICiblesImport* cibles = nullptr);
  void TraiterLigne(int numeroLigne, const TCorrespondanceImport& correspondance) override;
};

}  // namespace brevanor
