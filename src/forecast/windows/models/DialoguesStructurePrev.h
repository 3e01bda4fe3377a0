#pragma once
// The two dialogs of the structure window without a widget. The headcount of an alignment of
// forecast classes: one line per service with its class, entered class by class or as one
// global headcount. The disciplines of a forecast structure: one line per class or group
// entry with its class and its discipline, changed line by line or for all lines. Each
// confirmation or choice is one base transaction: a refusal undoes it whole and is shown; a
// choice equal to the line's sends nothing; in consultation nothing is changed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;
class TResultatParCode;

struct TLigneEffectifAlignement {
  std::uint32_t Service = 0;
  std::string Libelle;  // "Classe %s"
  std::string NomClasse;
  std::int32_t Effectif = 0;
};

class TEffectifAlignement {
 public:
  TEffectifAlignement(TNetBase* base, std::uint32_t structure);
  // "Effectif d'un alignement de classe - subject discipline".
  std::string Titre() const;
  // The lines sorted on their label, case ignored.
  std::vector<TLigneEffectifAlignement> Lignes;
  bool ParClasse = true;            // the structure's headcount is -1
  std::int32_t EffectifGlobal = 0;  // the global one, or the sum of the services'
  std::int32_t Total() const;
  std::string TexteTotal() const;
  std::string TexteGlobal() const;
  // The entries written: the global headcount, or -1 then every line's headcount on its
  // service; false (nothing written, the refusal in the result place) on a refusal.
  bool Appliquer(TResultatParCode** resultat);

 private:
  TNetBase* Base;
  std::uint32_t Structure;
};

struct TLigneDisciplineStructure {
  std::uint32_t Entree = 0;
  std::uint32_t Indice = 0;
  std::uint32_t Classe = 0, Discipline = 0;
};

class TDisciplinesStructure {
 public:
  // The entries of the structure of that kind (0 classes, 1 groups).
  TDisciplinesStructure(TNetBase* base, std::uint32_t structure, std::uint8_t genre, bool consultation);
  void Remplir();
  const std::vector<TLigneDisciplineStructure>& Lignes() const { return Table; }
  std::uint8_t Genre() const { return GenreEntrees; }
  const char* TitreBouton() const;
  // The panel for all lines: at least two lines, not in consultation.
  bool PanneauTousVisible() const { return Table.size() >= 2 && !Consultation; }
  std::string TexteLigne(const TLigneDisciplineStructure& l) const;
  std::string TexteDiscipline(const TLigneDisciplineStructure& l) const;
  // The real classes of the structure's level no entry of the structure names yet.
  std::vector<std::uint32_t> ClassesCandidates() const;
  // Each answers whether the base changed; a refusal in the result place.
  bool ChoisirClasse(std::size_t ligne, std::uint32_t classe, TResultatParCode** resultat);
  bool ChoisirDiscipline(std::size_t ligne, std::uint32_t discipline, TResultatParCode** resultat);
  bool DisciplinePourTous(std::uint32_t discipline, TResultatParCode** resultat);

 private:
  TNetBase* Base;
  std::uint32_t Structure;
  std::uint8_t GenreEntrees;
  bool Consultation;
  std::vector<TLigneDisciplineStructure> Table;
};

}  // namespace brevanor
