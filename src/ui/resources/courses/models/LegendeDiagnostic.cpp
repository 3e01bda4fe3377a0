#include "ui/resources/courses/models/LegendeDiagnostic.h"

#include <algorithm>

namespace brevanor {

namespace {

constexpr std::array<TypeDiagnostics, NombreImagesCausesMax> legendeGroupes{{
    TypeDiagnostics::De({12, 20, 55, 61}),
    TypeDiagnostics::De({3, 13}),
    TypeDiagnostics::Intervalle(4, 11) | TypeDiagnostics::De({54}),
    TypeDiagnostics::Intervalle(14, 19),
    TypeDiagnostics::Intervalle(21, 28),
    TypeDiagnostics::De({40, 41}),
    TypeDiagnostics::Intervalle(33, 36),
    TypeDiagnostics::Intervalle(37, 39),
}};

// Causes that have no legend of their own: found, without text or picture.
constexpr TypeDiagnostics legendeSansLigne = TypeDiagnostics::De({0, 45, 46, 50, 51, 53, 56, 57, 58, 59, 60});
// The maximum-hours causes whose AB variant adds its text.
constexpr TypeDiagnostics legendeAvecAB = TypeDiagnostics::Intervalle(4, 7) | TypeDiagnostics::Intervalle(21, 24);

constexpr std::string_view legendeCleAB = "FicLegendeDiagnosticMaxHoraireAB";
constexpr std::string_view legendeCleAssouplissement = "FicLegendeDiagnosticAssouplissement";
constexpr std::string_view legendeCleEt = "FicLegendeDiagnosticEt";

class TParcoursLegende {
 public:
  TParcoursLegende(const TSourcesLegende& sources, TIndicationDiagnostic& resultat)
      : Sources(sources), Resultat(resultat) {}

  // One walk; true when it found a cause.
  bool Parcourir(TypeDiagnostics causes, bool assoupli) {
    // The Q variant of a maximum wins over its AB variant.
    for (std::uint32_t q : {8u, 9u, 10u, 11u, 25u, 26u, 27u, 28u})
      if (causes.Contient(q)) causes.Exclure(q - 4);
    bool trouve = false;
    bool avecImage = false;
    std::string image;
    for (std::uint32_t c = 0; c < NombreDiagnostics; ++c) {
      if (!causes.Contient(c)) continue;
      trouve = true;
      if (legendeSansLigne.Contient(c)) continue;
      const TLegendeDiagnostic& legende = LegendeDiagnostic(c);
      std::string texte = Texte(c, causes, assoupli);
      if (!texte.empty()) Resultat.Indication = Resultat.Indication.empty() ? texte : texte + "\r\n" + Resultat.Indication;
      if (c == DiagDemiPensionMaximaDepasses && causes.Contient(DiagDemiPensionPasDeService)) continue;
      if (c == DiagOccupe) {
        avecImage = false;
        image.clear();
      } else if (!legende.Image.empty()) {
        avecImage = true;
        image = std::string(legende.Image);
      }
    }
    if (avecImage) Resultat.Image = image;
    return trouve;
  }

 private:
  std::string Tr(std::string_view cle) const { return Sources.Traduire ? Sources.Traduire(cle) : std::string(cle); }
  std::string Code(std::uint32_t matiere) const {
    return Sources.CodeMatiere ? Sources.CodeMatiere(matiere) : std::to_string(matiere);
  }

  // The key of a cause whose text follows the kind of the row; empty: no text.
  std::string_view CleParGenre(std::uint32_t c, TypeDiagnostics causes) {
    const TLegendeDiagnostic& l = LegendeDiagnostic(c);
    const std::uint8_t g = Sources.GenreListe;
    switch (c) {
      case DiagVoeuRessource:
        if (g == GLD_Professeurs) return l.Cle;
        if (g == GLD_Classes) return l.CleClasse;
        if (g == GLD_Salles) return l.CleSalle;
        Resultat.AvecIndication = false;
        return {};
      case DiagIndisponibiliteDureRessource:
        if (g == GLD_Professeurs) return l.Cle;
        if (g == GLD_Classes || g == GLD_Parties) return l.CleClasse;
        if (g == GLD_Salles) return l.CleSalle;
        return {};
      default:  // the occupations
        switch (g) {
          case GLD_Professeurs: return l.Cle;
          case GLD_Groupes: return l.CleGroupe;
          case GLD_Classes: return l.CleClasse;
          case GLD_Parties: return l.ClePartie;
          case GLD_Salles: return causes.Contient(DiagPicOccupation) ? l.CleSallePic : l.CleSalle;
          default: return {};
        }
    }
  }

  std::string Texte(std::uint32_t c, TypeDiagnostics causes, bool assoupli) {
    const TLegendeDiagnostic& legende = LegendeDiagnostic(c);
    if (c == DiagDemiPensionMaximaDepasses && causes.Contient(DiagDemiPensionPasDeService)) return {};
    const bool parGenre = c == DiagVoeuRessource || c == DiagIndisponibiliteDureRessource ||
                          (c >= DiagOccupe && c <= DiagOccupeVerrouilleDure);
    const std::string_view cle = parGenre ? CleParGenre(c, causes) : legende.Cle;
    if (cle.empty()) return {};
    std::string texte = Tr(cle);
    if (DiagnosticsLegendeMatieres.Contient(c)) return texte + DetailMatieres(c, texte, assoupli);
    if (legendeAvecAB.Contient(c)) texte += Tr(legendeCleAB);
    if (assoupli && DiagnosticsLegendeAssouplissement.Contient(c)) texte += Tr(legendeCleAssouplissement);
    return texte;
  }

  // The subjects of the cause's rule, appended to its text (a second line for the second pair).
  std::string DetailMatieres(std::uint32_t c, const std::string& t, bool assoupli) {
    const TTableMatieresCauses* table = assoupli ? Sources.MatieresAssouplies : Sources.MatieresDures;
    if (table == nullptr) return {};
    const std::uint32_t* m = (*table)[c].Matieres;
    if (m[0] == 0) return {};
    const bool ab = legendeAvecAB.Contient(c);
    auto paire = [&](std::uint32_t a, std::uint32_t b) {
      std::string s = Code(a);
      if (b != a) s += Tr(legendeCleEt) + Code(b);
      if (ab) s += Tr(legendeCleAB);
      if (assoupli) s += Tr(legendeCleAssouplissement);
      return s;
    };
    std::string detail = paire(m[0], m[1]);
    if (m[2] != 0) detail += "\r\n" + t + paire(m[2], m[3]);
    return detail;
  }

  const TSourcesLegende& Sources;
  TIndicationDiagnostic& Resultat;
};

}  // namespace

TypeDiagnostics GroupeCausesImage(std::int32_t image) {
  return image >= 0 && image < NombreImagesCausesMax ? legendeGroupes[static_cast<std::size_t>(image)]
                                                     : TypeDiagnostics{};
}

TypeDiagnostics CausesOccupationRetenues(TypeDiagnostics causes) {
  causes = causes & CausesOccupationLegende;
  if (causes.Contient(DiagOccupeVerrouilleSouple) || causes.Contient(DiagOccupeVerrouilleDure))
    causes.Exclure(DiagOccupe);
  return causes;
}

TIndicationDiagnostic CalculerIndicationDiagnostic(TypeDiagnostics dures, TypeDiagnostics assouplies,
                                                   const TSourcesLegende& sources) {
  TIndicationDiagnostic resultat;
  TParcoursLegende parcours(sources, resultat);
  const bool assouplie = parcours.Parcourir(assouplies, true);
  const bool dure = parcours.Parcourir(dures, false);
  resultat.Encadree = assouplie && !dure;
  return resultat;
}

std::int32_t LargeurLegende(std::int32_t colonne, std::int32_t nombre) {
  if (colonne != 2) return 0;
  if (nombre == -1) return 74;
  return 10 + 8 * nombre;
}

std::int32_t LargeurBoitePeriodesLegende(std::int32_t nombrePeriodes) {
  const std::int32_t n = std::max(0, nombrePeriodes - 1);
  const std::int32_t pas = std::max(5, n == 0 ? 0 : 30 / n);
  return std::min(261, 1 + n * pas);
}

std::int32_t LargeurAffichageDiagnostic(const TPartiesLegende& p) {
  std::int32_t largeur = 0;
  if (p.Periodes) largeur += p.LargeurPeriodes;
  if (p.CapaciteSalle) largeur += 7;
  if (p.AucuneSeanceOuMalPrecise) largeur += 15;
  if (p.Occupation) largeur += 10;
  if (p.IndisposCours) largeur += 10;
  if (p.IndisposRessource) largeur += 10;
  return largeur + 8 * p.NombreImages;
}

TDispositionLegende DisposerLegende(const TPartiesLegende& p, std::int32_t h, std::int32_t hauteurImageAucuneSeance) {
  TDispositionLegende d;
  std::int32_t x = 0;
  auto en = [](std::int32_t x0, std::int32_t y0, std::int32_t l, std::int32_t ht) {
    return TRect{x0, y0, x0 + l, y0 + ht};
  };
  if (p.AucuneSeanceOuMalPrecise) {
    const std::int32_t y = hauteurImageAucuneSeance > 0 ? (h - hauteurImageAucuneSeance) / 2 : 0;
    d.AucuneSeance = en(x, y, 15, 15);
    x += 15;
  }
  if (p.CapaciteSalle) {
    d.Chevron = en(x, (h - 11) / 2, 7, 11);
    x += 7;
  }
  if (p.Periodes) {
    d.Periodes = en(x, 2, p.LargeurPeriodes, h - 4);
    x += p.LargeurPeriodes;
  }
  if (p.Occupation) {
    d.Occupation = en(x, (h - 10) / 2, 10, 10);
    x += 5;
  }
  if (p.IndisposCours || p.IndisposRessource) {
    for (TRect& r : d.Indispos) {
      r = en(x, (h - 11) / 2, 5, 11);
      x += 5;
    }
  }
  for (std::int32_t i = 0; i < std::min(p.NombreImages, NombreImagesCausesMax); ++i) {
    d.Images[static_cast<std::size_t>(i)] = en(x, (h - 15) / 2, 9, 15);
    x += 8;
  }
  return d;
}

std::string_view CleAucuneSeance(std::uint8_t genreListe) {
  switch (genreListe) {
    case GLD_Professeurs: return "FicLegendeDiagnosticAucuneSeanceAvecProf";
    case GLD_Groupes: return "FicLegendeDiagnosticAucuneSeanceAvecGroupe";
    case GLD_Classes: return "FicLegendeDiagnosticAucuneSeanceAvecClasse";
    case GLD_Parties: return "FicLegendeDiagnosticAucuneSeanceAvecPartie";
    case GLD_Salles: return "FicLegendeDiagnosticAucuneSeanceAvecSalle";
    default: return {};
  }
}

std::string_view ClePeriodesLegende(std::uint8_t genreListe) {
  switch (genreListe) {
    case GLD_Professeurs: return "FicLegendeDiagnosticPeriodeProf";
    case GLD_Classes: return "FicLegendeDiagnosticPeriodeClasse";
    case GLD_Salles: return "FicLegendeDiagnosticPeriodeSalle";
    default: return {};
  }
}

TRect CellulePeriodeLegende(std::int32_t largeurBoite, std::int32_t hauteur, std::int32_t nombre, std::int32_t i) {
  if (nombre <= 0) return {};
  const std::int32_t c = largeurBoite / nombre;
  return {c * i, 0, c * i + c - 1, hauteur};
}

}  // namespace brevanor
