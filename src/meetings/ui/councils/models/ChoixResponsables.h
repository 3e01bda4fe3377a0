#pragma once
// Choosing guardians for class councils: the homonyms a guardian being typed may be (so that
// an existing guardian is taken instead of a duplicate) with what each one's box shows, and the
// guardian selection of a council (grouped by initial letter, or the guardians of one class),
// whose chosen guardians survive the class filter and the groups.
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

// Whether guardian n is a homonym of the one typed: the same name (compared by the locale, case
// ignored), the same civility unless the typed civility is the empty one, the same first names
// when some are typed.
bool EstHomonymeResponsable(TNetBase* base, std::uint32_t responsable, const std::string& nom,
                            const std::string& prenoms, std::uint32_t civilite);
// The homonyms, in name order.
std::vector<std::uint32_t> HomonymesResponsable(TNetBase* base, const std::string& nom, const std::string& prenoms,
                                                std::uint32_t civilite);

// What a homonym's box shows: its label, its address lines and city (empty ones left out), and
// its students: a title, then at most two of them and "   - ..." for more.
struct TBoiteResponsable {
  std::uint32_t Responsable = 0;
  std::string Libelle;
  std::vector<std::string> Adresse;
  std::string TitreEleves;
  std::vector<std::string> Eleves;
  // 20 pixels a line of the longer column, plus 4.
  int Hauteur() const;
};
TBoiteResponsable BoiteResponsable(TNetBase* base, std::uint32_t responsable);

// The guardian selection of a council: every guardian grouped under the header of its initial
// letter (a group's guardians shown when it is open), or, with a class filter, the guardians
// of that class's students alone, flat. The chosen guardians are kept across refills, filters
// and groups.
class TSelectionResponsables {
 public:
  explicit TSelectionResponsables(TNetBase* base) : Base(base) {}
  struct TLigne {
    std::uint32_t Responsable = 0;  // 0: a letter header
    std::string Texte;               // name and first names, or the letter
    bool Visible = true;
  };
  // Refilled for the class (0: every guardian, grouped, groups open when deploye).
  void Remplir(std::uint32_t classe, bool deploye);
  const std::vector<TLigne>& Lignes() const { return Toutes; }
  // The rows shown, in order.
  std::vector<const TLigne*> LignesAffichees() const;
  std::size_t NombreResponsables() const;
  // A header opens its group (an open one stays open); every group opened or closed.
  void OuvrirGroupe(const std::string& lettre);
  void DeployerTout(bool deploye);
  // The chosen guardians.
  void Choisir(std::uint32_t responsable, bool choisi);
  const std::vector<std::uint32_t>& Choisis() const { return Choix; }
  // A guardian just created or taken from the new row: the rows refilled, his letter's group
  // opened, and he is chosen.
  void Reprendre(std::uint32_t responsable, std::uint32_t classe, bool deploye);

 private:
  TNetBase* Base;
  std::vector<TLigne> Toutes;
  std::vector<std::uint32_t> Choix;
};

}  // namespace brevanor
