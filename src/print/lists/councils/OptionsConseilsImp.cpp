// The council print's options in a layout's bag, bounded; compiled on its own into the print
// options' fuzz target as well.
#include <algorithm>

#include "print/lists/councils/ConseilsListeImp.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

namespace {
std::int64_t clsEntier(const TProprietes& sac, const char* cle, std::int64_t defaut) {
  TypeValeurProp v;
  if (!sac.Trouver(cle, v)) return defaut;
  switch (v.Genre()) {
    case tvInteger: return v.Entier();
    case tvCardinal: return v.Cardinal();
    case tvInt64: return v.Int64();
    default: return defaut;
  }
}
bool clsBooleen(const TProprietes& sac, const char* cle, bool defaut) {
  TypeValeurProp v;
  return sac.Trouver(cle, v) && v.Genre() == tvBoolean ? v.Booleen() : defaut;
}
}  // namespace

TOptionsConseils LireOptionsConseils(const TProprietes& sac) {
  TOptionsConseils o;
  o.UneListeParProf = clsBooleen(sac, "Bool_UneListeParProfConseil", o.UneListeParProf);
  const std::int64_t parPage = clsEntier(sac, "Card_NbrePresidentParPageConseil", o.PresidentsParPage);
  if (parPage >= 1 && parPage <= MaxPresidentsConseil) o.PresidentsParPage = static_cast<std::int32_t>(parPage);
  o.ImprimerMatieres = clsBooleen(sac, "Bool_ImprimerMatiereProfConseil", o.ImprimerMatieres);
  const std::int64_t tri = clsEntier(sac, "ChampsDuTriImpressionConseil", o.ChampTri);
  if (tri >= 0 && tri <= 9) o.ChampTri = static_cast<std::int32_t>(tri);
  o.DateChiffree = clsBooleen(sac, "Bool_DateChiffree", o.DateChiffree);
  o.DateAvecJour = clsBooleen(sac, "Bool_DateAvecLibelleDuJour", o.DateAvecJour);
  const std::int64_t format = clsEntier(sac, "U_LibelleProfesseur", o.FormatProfesseur);
  if (format == 6 || format == 7 || format == 9) o.FormatProfesseur = static_cast<std::uint8_t>(format);
  return o;
}

void EcrireOptionsConseils(TProprietes& sac, const TOptionsConseils& o) {
  sac.Modifier("Bool_UneListeParProfConseil", ValeurPropBooleen(o.UneListeParProf));
  sac.Modifier("Card_NbrePresidentParPageConseil", ValeurPropEntier(o.PresidentsParPage));
  sac.Modifier("Bool_ImprimerMatiereProfConseil", ValeurPropBooleen(o.ImprimerMatieres));
  sac.Modifier("ChampsDuTriImpressionConseil", ValeurPropEntier(o.ChampTri));
  sac.Modifier("Bool_DateChiffree", ValeurPropBooleen(o.DateChiffree));
  sac.Modifier("Bool_DateAvecLibelleDuJour", ValeurPropBooleen(o.DateAvecJour));
  sac.Modifier("U_LibelleProfesseur", ValeurPropEntier(o.FormatProfesseur));
}

TProprietes& SacGenreConseils(TProprietes& sac, std::int32_t genre) {
  static constexpr const char* noeuds[] = {"ListeConseil", "TableauConseil", "ConvocationConseil"};
  return SacImbrique(sac, noeuds[std::clamp(genre, 0, 2)]);
}

std::int32_t LireGenreConseils(TProprietes& sac) {
  TypeValeurProp v;
  const bool present = sac.Trouver("GenreImpressionConseil", v);
  const std::int64_t g = present ? clsEntier(sac, "GenreImpressionConseil", GenreListeConseil) : GenreListeConseil;
  const std::int32_t genre = g >= 0 && g <= 2 ? static_cast<std::int32_t>(g) : GenreListeConseil;
  if (!present) sac.Modifier("GenreImpressionConseil", ValeurPropEntier(genre));
  for (std::int32_t i = 0; i < 3; ++i) (void)SacGenreConseils(sac, i);
  return genre;
}

}  // namespace brevanor
