#pragma once
// The list of absences and the detail lines as the prints read them: the print works on a new
// model built under the display's settings, its rows each absence followed by its course rows
// in the display's order, its hours in minutes.
#include <memory>
#include <vector>

#include "daily/windows/models/DetailCoursNonAssures.h"
#include "daily/windows/models/ListeAbsencesModele.h"
#include "print/daily/AffichagesAbsencesImp.h"

namespace brevanor {

class TDetailCoursPourImpression : public IDetailCoursNonAssures {
 public:
  TDetailCoursPourImpression(TNetBase* base, std::uint8_t formatProfesseur, std::uint8_t formatPartie);
  void AjouterCours(std::int32_t ligne, const std::vector<std::uint32_t>& cours,
                    std::pair<std::uint8_t, std::uint32_t> ressource) override;
  std::int32_t NombreLignes(std::int32_t ligne) const override;
  TLigneDetailCours Ligne(std::int32_t ligne, std::int32_t k) const override;

 private:
  TInfosAffichageDetailCoursNonAssures Detail;
};

class TListeAbsencesPourImpression : public IInfosAffichageListeAbsences {
 public:
  // Over a display's content (not owned), or over a content of its own.
  explicit TListeAbsencesPourImpression(TInfosAffichageListeAbsences& infos);
  explicit TListeAbsencesPourImpression(TNetBase* base);

  std::unique_ptr<IInfosAffichageListeAbsences> NouveauModele() const override;
  TReglagesListeAbsences Reglages() const override;
  void DefinirReglages(const TReglagesListeAbsences& reglages) override;
  void Vider() override;
  void DefinirRessources(const std::set<std::pair<std::uint8_t, std::uint32_t>>& ressources) override;
  void ConstruireLignes() override;
  std::vector<TLigneAffichageAbsence>& Lignes() override;
  const std::vector<TLigneAffichageAbsence>& Lignes() const override;
  TTotauxListeAbsences Totaux() const override;
  void Trier() override;
  std::unique_ptr<IDetailCoursNonAssures> CreerDetailCours(std::uint8_t format, std::uint8_t nomsParties) const override;

 private:
  // The table's positions: each absence row in display order followed by its course rows.
  std::vector<std::uint32_t> OrdreGroupes() const;
  TLigneAffichageAbsence Convertir(const TypeAffichageListeAbsence& l) const;
  std::unique_ptr<TInfosAffichageListeAbsences> Propre;
  TInfosAffichageListeAbsences* Infos;
  std::set<std::pair<std::uint8_t, std::uint32_t>> Ressources;
  mutable std::vector<TLigneAffichageAbsence> LignesImp;
  std::vector<std::uint32_t> Positions;  // the table's position of each row of LignesImp
  bool Construites = false;
};

}  // namespace brevanor
