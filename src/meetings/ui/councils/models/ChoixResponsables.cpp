#include "meetings/ui/councils/models/ChoixResponsables.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/administration/Villes.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/orders/Genres.h"
#include "model/people/Responsables.h"
#include "platform/Collation.h"

namespace brevanor {

bool EstHomonymeResponsable(TNetBase* base, std::uint32_t responsable, const std::string& nom,
                            const std::string& prenoms, std::uint32_t civilite) {
  TypeResponsable a;
  if (nom.empty() || !TAccesResponsables::LireArticle(base, responsable, a)) return false;
  if (platform::ComparerTexteLocale(LireTexteCourt(&a.Nom), nom) != 0) return false;
  if (civilite != TAccesResponsables::CiviliteVide(base) && a.Civilite != civilite) return false;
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
  const std::size_t gauche = 1 + Adresse.size();
  const std::size_t droite = Eleves.empty() ? 0 : 1 + Eleves.size();
  return 20 * static_cast<int>(std::max(gauche, droite)) + 4;
}

TBoiteResponsable BoiteResponsable(TNetBase* base, std::uint32_t responsable) {
  TBoiteResponsable b;
  b.Responsable = responsable;
  TypeResponsable a;
  if (!TAccesResponsables::LireArticle(base, responsable, a)) return b;
  if (a.Civilite != TAccesResponsables::CiviliteVide(base)) {
    const std::string civilite = TParticipantConseil::GetLibelleCivilite(base, GPC_ParentDEleve, responsable);
    if (!civilite.empty()) b.Libelle = civilite + " ";
  }
  b.Libelle += LireTexteCourt(&a.Nom) + " " + LireTexteCourt(&a.Prenoms);
  for (const std::string& ligne : {LireTexteCourt(&a.Adresse1), LireTexteCourt(&a.Adresse2)})
    if (!ligne.empty()) b.Adresse.push_back(ligne);
  std::string cp = LireTexteCourt(&a.CodePostal);
  cp.resize(std::max<std::size_t>(cp.size(), 6), ' ');
  const std::string ville = TVille::GetLibelle(base, a.Ville);
  if (!ville.empty() || !LireTexteCourt(&a.CodePostal).empty()) b.Adresse.push_back(cp + ville);
  const std::vector<std::uint32_t> eleves = TResponsablesEleve::ElevesDeResponsable(base, responsable);
  if (!eleves.empty()) {
    b.TitreEleves = "   " + TraduireOuCle("FicAffIdentificationResponsableElevesACharge") + " ";
    for (std::size_t i = 0; i < eleves.size() && i < 2; ++i)
      b.Eleves.push_back("   - " + TParticipantConseil::GetNom(base, GPC_Eleve, eleves[i]) + " " +
                         TParticipantConseil::GetPrenom(base, GPC_Eleve, eleves[i]));
    if (eleves.size() > 2) b.Eleves.push_back("   - ...");
  }
  return b;
}

}  // namespace brevanor
