/*
 * Matches a typed guardian against those in the base, builds the texts of the box describing one
 * of them, and keeps the rows and choices of a guardian picker. The homonym search and the picker
 * both walk the table through index 3 and skip records that can't be read. Remplir rebuilds the
 * picker's rows from the base, while OuvrirGroupe and DeployerTout only change the visibility of
 * existing rows, so a refill undoes them. Choices are held apart as guardian numbers, independent
 * of the rows.
 */
#include "meetings/ui/councils/models/ChoixResponsables.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/administration/Villes.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/orders/Genres.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/people/Responsables.h"
#include "platform/Collation.h"

namespace brevanor {

bool EstHomonymeResponsable(TNetBase* base, std::uint32_t responsable, const std::string& nom,
                            const std::string& prenoms, std::uint32_t civilite) {
  TypeResponsable a;
  // An empty typed name matches nobody, so guardians stored without a name are not reported as
  // homonyms of a blank entry.
  if (nom.empty() || !TAccesResponsables::LireArticle(base, responsable, a)) return false;
  if (platform::ComparerTexteLocale(LireTexteCourt(&a.Nom), nom) != 0) return false;
  // The wildcard works one way: a typed civility does not match a record whose own civility is the
  // empty one.
  if (civilite != TAccesResponsables::CiviliteVide(base) && a.Civilite != civilite) return false;
  // First names are compared byte for byte, unlike the name: "Anne" and "anne" differ here.
  return prenoms.empty() || LireTexteCourt(&a.Prenoms) == prenoms;
}

std::vector<std::uint32_t> HomonymesResponsable(TNetBase* base, const std::string& nom, const std::string& prenoms,
                                                std::uint32_t civilite) {
  std::vector<std::uint32_t> homonymes;
  TNetGenre* t = TAccesResponsables::Table(base);
  if (t == nullptr) return homonymes;
  for (const std::uint32_t n : NumerosSelonIndex(t, 3))
    if (EstHomonymeResponsable(base, n, nom, prenoms, civilite)) homonymes.push_back(n);
  return homonymes;
}

int TBoiteResponsable::Hauteur() const {
  // The 1 is the label's line. With two address lines and three entries under the students' title,
  // the columns hold 3 and 4 lines, which gives 20 * 4 + 4 = 84.
  const std::size_t gauche = 1 + Adresse.size();
  const std::size_t droite = Eleves.empty() ? 0 : 1 + Eleves.size();
  return 20 * static_cast<int>(std::max(gauche, droite)) + 4;
}

TBoiteResponsable BoiteResponsable(TNetBase* base, std::uint32_t responsable) {
  TBoiteResponsable b;
  b.Responsable = responsable;
  TypeResponsable a;
  // A record that can't be read leaves a box with its number alone; Hauteur then still counts the
  // label line and gives 24.
  if (!TAccesResponsables::LireArticle(base, responsable, a)) return b;
  if (a.Civilite != TAccesResponsables::CiviliteVide(base)) {
    const std::string civilite = TParticipantConseil::GetLibelleCivilite(base, GPC_ParentDEleve, responsable);
    if (!civilite.empty()) b.Libelle = civilite + " ";
  }
  b.Libelle += LireTexteCourt(&a.Nom) + " " + LireTexteCourt(&a.Prenoms);
  for (const std::string& ligne : {LireTexteCourt(&a.Adresse1), LireTexteCourt(&a.Adresse2)})
    if (!ligne.empty()) b.Adresse.push_back(ligne);
  std::string cp = LireTexteCourt(&a.CodePostal);
  // Padding to six bytes separates the code from the city: "75001" gets one space, an empty code
  // six. A longer code is kept whole.
  cp.resize(std::max<std::size_t>(cp.size(), 6), ' ');
  const std::string ville = TVille::GetLibelle(base, a.Ville);
  // The field is read again because cp, once padded, is never empty.
  if (!ville.empty() || !LireTexteCourt(&a.CodePostal).empty()) b.Adresse.push_back(cp + ville);
  const std::vector<std::uint32_t> eleves = TResponsablesEleve::ElevesDeResponsable(base, responsable);
  if (!eleves.empty()) {
    b.TitreEleves = "   " + TraduireOuCle("FicAffIdentificationResponsableElevesACharge") + " ";
    // Two names plus the possible "..." entry limit Eleves to three, so the right column never
    // exceeds four lines.
    for (std::size_t i = 0; i < eleves.size() && i < 2; ++i)
      b.Eleves.push_back("   - " + TParticipantConseil::GetNom(base, GPC_Eleve, eleves[i]) + " " +
                         TParticipantConseil::GetPrenom(base, GPC_Eleve, eleves[i]));
    if (eleves.size() > 2) b.Eleves.push_back("   - ...");
  }
  return b;
}

namespace {

// The initial letter of a name: its first character (a whole UTF-8 sequence).
std::string crInitiale(const std::string& nom) {
  if (nom.empty()) return {};
  // UTF-8 continuation bytes have 10 as their top bits and are taken along with the lead byte. For
  // "Élan", whose É is encoded as C3 89, n ends at 2; cutting at 1 would leave an invalid string.
  std::size_t n = 1;
  while (n < nom.size() && (static_cast<unsigned char>(nom[n]) & 0xC0) == 0x80) ++n;
  return nom.substr(0, n);
}

}  // namespace

void TSelectionResponsables::Remplir(std::uint32_t classe, bool deploye) {
  // Cleared before the table is checked, so without a table the picker is empty instead of showing
  // old rows.
  Toutes.clear();
  TNetGenre* t = TAccesResponsables::Table(Base);
  if (t == nullptr) return;
  std::vector<std::string> lettres;
  for (const std::uint32_t n : NumerosSelonIndex(t, 3)) {
    TypeResponsable a;
    if (!TAccesResponsables::LireArticle(Base, n, a)) continue;
    const std::string nom = LireTexteCourt(&a.Nom);
    // A guardian without a name has no initial to be grouped under.
    if (nom.empty()) continue;
    if (classe != 0) {
      const std::vector<std::uint32_t> eleves = TResponsablesEleve::ElevesDeResponsable(Base, n);
      // One student in the class is enough to keep the guardian.
      if (std::none_of(eleves.begin(), eleves.end(),
                       [&](std::uint32_t e) { return TRelationRessourceEleve::ClasseDEleve(Base, e) == classe; }))
        continue;
    }
    // Under a class filter no header is made, so a hidden row could not be opened through one;
    // these rows are therefore visible whatever deploye says.
    Toutes.push_back({n, nom + " " + LireTexteCourt(&a.Prenoms), classe != 0 || deploye});
    const std::string l = crInitiale(nom);
    // Initials the locale holds equal share one header, which shows the spelling met first.
    if (classe == 0 && std::none_of(lettres.begin(), lettres.end(),
                                    [&](const std::string& x) { return platform::ComparerTexteLocale(x, l) == 0; }))
      lettres.push_back(l);
  }
  for (const std::string& l : lettres) Toutes.push_back({0, l, true});
  // In text order, a header before the guardians of its letter.
  std::stable_sort(Toutes.begin(), Toutes.end(), [](const TLigne& a, const TLigne& b) {
    // The initial is compared before the whole text so that each group stays in one block, with
    // its header able to come first.
    const int c = platform::ComparerTexteLocale(crInitiale(a.Texte), crInitiale(b.Texte));
    if (c != 0) return c < 0;
    if ((a.Responsable == 0) != (b.Responsable == 0)) return a.Responsable == 0;
    const int d = platform::ComparerTexteLocale(a.Texte, b.Texte);
    // Guardians with equal texts are ordered by number, so their order does not depend on how the
    // table was walked.
    return d != 0 ? d < 0 : a.Responsable < b.Responsable;
  });
}

// The pointers lead into Toutes and are valid only until the next Remplir.
std::vector<const TSelectionResponsables::TLigne*> TSelectionResponsables::LignesAffichees() const {
  std::vector<const TLigne*> r;
  for (const TLigne& l : Toutes)
    if (l.Visible) r.push_back(&l);
  return r;
}

// Guardians in closed groups are counted too; headers are not.
std::size_t TSelectionResponsables::NombreResponsables() const {
  return static_cast<std::size_t>(
      std::count_if(Toutes.begin(), Toutes.end(), [](const TLigne& l) { return l.Responsable != 0; }));
}

void TSelectionResponsables::OuvrirGroupe(const std::string& lettre) {
  for (TLigne& l : Toutes)
    if (l.Responsable != 0 && platform::ComparerTexteLocale(crInitiale(l.Texte), lettre) == 0) l.Visible = true;
}

void TSelectionResponsables::DeployerTout(bool deploye) {
  // Headers are left visible, otherwise a closed group would offer no row to open it again.
  for (TLigne& l : Toutes)
    if (l.Responsable != 0) l.Visible = deploye;
}

// Keeps Choix free of duplicates and in the order of choosing. The number is not looked up in the
// rows, so a guardian hidden by a filter can still be added or removed.
void TSelectionResponsables::Choisir(std::uint32_t responsable, bool choisi) {
  const auto i = std::find(Choix.begin(), Choix.end(), responsable);
  if (choisi && i == Choix.end()) Choix.push_back(responsable);
  if (!choisi && i != Choix.end()) Choix.erase(i);
}

void TSelectionResponsables::Reprendre(std::uint32_t responsable, std::uint32_t classe, bool deploye) {
  // The refill must come first, as it resets the visibility that OuvrirGroupe then sets.
  Remplir(classe, deploye);
  for (const TLigne& l : Toutes)
    if (l.Responsable == responsable && classe == 0) {
      OuvrirGroupe(crInitiale(l.Texte));
      break;
    }
  // Done even when no row was found, for instance when the guardian has no student in the filtered
  // class.
  Choisir(responsable, true);
}

}  // namespace brevanor
