#pragma once
// The list of courses not held as its print reads it: a new model under the display's settings
// computes the rows of the print's own selection, in tree order with their keys, their minutes,
// reasons and statuses; the detail lines of an occurrence are those of its substitutes.
#include <memory>
#include <vector>

#include "daily/windows/models/CoursNonAssuresModele.h"
#include "print/daily/AffichagesQuotidiensImp.h"

namespace brevanor {

class TCoursNonAssuresPourImpression : public IInfosAffichageCoursNonAssures {
 public:
  // Over a display's content (not owned), or over a content of its own.
  explicit TCoursNonAssuresPourImpression(TInfosAffichageCoursNonAssures& infos);
  explicit TCoursNonAssuresPourImpression(TNetBase* base);

  std::unique_ptr<IInfosAffichageCoursNonAssures> NouveauModele() const override;
  TReglagesCoursNonAssures Reglages() const override;
  void DefinirReglages(const TReglagesCoursNonAssures& reglages) override;
  void DefinirProfondeur(std::int32_t profondeur) override;
  std::vector<std::uint32_t> Selection() const override { return Infos->Selection; }
  void DefinirSelection(const std::vector<std::uint32_t>& ressources) override { Infos->Selection = ressources; }
  void ViderLignes() override;
  void CalculerLignes() override;
  std::vector<TLigneCoursNonAssure>& Lignes() override;
  const std::vector<TLigneCoursNonAssure>& Lignes() const override;
  std::unique_ptr<IDetailCoursNonAssures> CreerDetailCours() const override;

 private:
  void Convertir();
  std::unique_ptr<TInfosAffichageCoursNonAssures> Propre;
  TInfosAffichageCoursNonAssures* Infos;
  mutable std::vector<TLigneCoursNonAssure> LignesImp;
  // Of each row: its substitutes and week, for the detail lines.
  std::vector<std::pair<std::vector<std::uint32_t>, std::int32_t>> Substituts;
  bool Construites = false;
};

}  // namespace brevanor
