#pragma once
// The teaching services brought from GEP for one GEP establishment, as a tree of three levels:
// disciplines, the teachers of a discipline, the services of a teacher; each summary row
// carries the totals of its services. Without a widget: the list reads its shown rows and
// their cell texts from it. Beside it, the number of weeks of the GEP year kept in the GEP
// constants, and its change.
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;
class TResultatParCode;

namespace gep {

class TListeServicesGEP {
 public:
  struct TLigne {
    bool Visible = false;
    std::uint32_t Discipline = 0;   // the GEP discipline, 0 for none
    std::int64_t Professeur = 0;    // the GEP teacher; -1: a service without teacher; 0: a discipline row
    std::uint32_t Service = 0;      // 0: a summary row
    std::uint32_t MatiereGEP = 0;
    std::uint32_t Modalite = 0;
    std::uint32_t GroupeGEP = 0;    // the service's GEP group, 0 for a division service
    std::uint32_t Duree[4] = {};    // placed courses, taught, weighted, group teaching (summed on summary rows)
    bool EstDiscipline() const { return Service == 0 && Professeur == 0; }
    bool EstProfesseur() const { return Service == 0 && Professeur != 0; }
  };

  // The level of the tree: 0 disciplines, 1 teachers too, 2 everything.
  std::int32_t Niveau = 2;

  // The rows of the establishment's services, then their summary rows, shown by the level.
  void Actualiser(TNetBase* base, std::uint32_t etablissement);
  const std::vector<TLigne>& Lignes() const { return Lignes_; }
  // The shown rows in tree order (a discipline, its teachers, each followed by its services).
  std::vector<std::uint32_t> LignesVisibles() const;
  // A click on a summary row: a teacher row opens or closes its services; an open discipline
  // row closes everything below it, a closed one shows its teachers. A service row: nothing.
  void Basculer(std::uint32_t ligne);
  // The level buttons (1 to 3): every row shown down to that level.
  void ChoisirNiveau(std::int32_t n);
  // The selected services: those of the rows given (summary rows have none); an opening or
  // closing and a level change clear them, a refresh keeps those still listed.
  void Selectionner(const std::vector<std::uint32_t>& lignes);
  const std::vector<std::uint32_t>& ServicesChoisis() const { return Choisis_; }
  bool EstChoisie(std::uint32_t ligne) const;

  // The text of a cell of the column "1" to "7".
  std::string TexteCellule(TNetBase* base, std::uint32_t colonne, std::uint32_t ligne) const;

 private:
  std::vector<TLigne> Lignes_;  // in tree order
  std::vector<std::uint32_t> Choisis_;  // the selected services' numbers
};

// The number of weeks a user enters, brought into 1 to 53.
std::int32_t BornerSemainesGEP(std::int32_t valeur);
// Writes the number of weeks (brought into 1 to 53) on the first GEP constant and, when the
// GEP alternation "H" exists, its numerator, in one base transaction: both or neither. False
// without constants or when an order refused.
bool ModifierSemainesGEP(TNetBase* base, std::int32_t valeur, TResultatParCode** resultat = nullptr);
// The number of weeks of the first GEP constant; 0 without constants.
std::int32_t SemainesGEP(TNetBase* base);

}  // namespace gep
}  // namespace brevanor
