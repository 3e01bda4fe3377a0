#include "ui/coursedialogs/models/ListesFicheCours.h"

#include <array>

#include "kernel/Traduire.h"
#include "model/courses/Ressources.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/reference/Matieres.h"
#include "ui/coursedialogs/models/FicheCours.h"

namespace brevanor {

// ---- The source over an open base.

bool TSourceListesFicheCoursBase::MatiereNonDesignee(std::uint32_t matiere) {
  return matiere == TMatiere::NumeroVide(Base);
}
std::string TSourceListesFicheCoursBase::LibelleMatiere(std::uint32_t matiere) {
  return TMatiere::LibelleDe(Base, matiere);
}
std::string TSourceListesFicheCoursBase::CodeMatiere(std::uint32_t matiere) { return TMatiere::GetCode(Base, matiere); }
std::uint32_t TSourceListesFicheCoursBase::CouleurMatiere(std::uint32_t matiere) {
  return TMatiere::GetCouleur(Base, matiere);
}
std::string TSourceListesFicheCoursBase::LibelleRessource(std::uint8_t genre, std::uint32_t numero,
                                                          ICanevasTexte* canevas, std::int32_t largeur,
                                                          bool prenomProfesseur) {
  return TLibellesRessources(Base).LibelleAffichageRessource(genre, numero, canevas, {}, false,
                                                            prenomProfesseur ? 2 : 0, largeur);
}
std::string TSourceListesFicheCoursBase::NomGroupeDeSalles(std::uint32_t salle) {
  const std::uint32_t groupe = TRelationSalles::GroupeDeSalle(Base, salle);
  return groupe == 0 ? std::string() : TAccesSalles::GetNom(Base, groupe);
}
std::uint32_t TSourceListesFicheCoursBase::Simultane(std::uint8_t genre, std::uint32_t numero) {
  return genre == 0 || genre == 4 ? NombreSimultaneRessource(Base, genre, numero) : 1;
}

// ---- Texts.

std::string_view SuffixeModaliteFicheCours(std::uint32_t modalite) {
  static constexpr std::array<std::string_view, 6> suffixes{"", " (S)", " (O)", " (F)", " (N)", " (X)"};
  return modalite < suffixes.size() ? suffixes[modalite] : std::string_view();
}

namespace {

// The sheet's groups (not counting the empty entry).
std::uint32_t nombreGroupesFiche(const TypeFicheCours& fiche) {
  const std::uint32_t taille = fiche.TailleListe[ListeFicheGroupes];
  return taille > 0 ? taille - 1 : 0;
}

// The group suffix of a class or part entry: " [name]" of its one linked group, " [xxx]"
// with several, empty without.
std::string suffixeGroupes(ISourceListesFicheCours& source, const TypeElementFicheCours& e) {
  std::uint32_t nombre = 0, groupe = 0;
  for (std::uint32_t i = 0; i < NombreLiensElement(e); ++i) {
    std::uint8_t g = 0;
    std::uint32_t n = 0;
    if (LienElement(e, i, g, n) && g == 1) {
      ++nombre;
      groupe = n;
    }
  }
  if (nombre == 0) return {};
  return " [" + (nombre > 1 ? std::string("xxx") : source.LibelleRessource(1, groupe, nullptr, LargeurSansLimite, false)) +
         "]";
}

}  // namespace

std::string TexteLigneFicheCours(ISourceListesFicheCours& source, const TypeFicheCours& fiche,
                                 const TConfigFicheCours& config, const TEtatListesFicheCours& etat, int liste,
                                 std::uint32_t ligne, ICanevasTexte* canevas, std::int32_t largeur) {
  if (liste < 1 || liste > NombreListesFiche || ligne <= 1) return {};
  const auto genreListe = static_cast<std::uint8_t>(liste - 1);
  const TypeElementFicheCours* e = ElementDeListeFicheCours(ligne, genreListe, fiche);
  if (e == nullptr || e->Liste != genreListe) return {};
  if (genreListe == ListeFicheMatieres) {
    std::string t;
    if (source.MatiereNonDesignee(e->Numero)) t = TraduireOuCle("WinConstMatiereNonEncoreDesignee");
    else if (etat.CodesMatieres && config.AfficherCodeMatiere != 0)
      t = source.CodeMatiere(e->Numero) + " - " + source.LibelleMatiere(e->Numero);
    else t = source.LibelleMatiere(e->Numero);
    if (config.AfficherModaliteMatiere != 0) t += SuffixeModaliteFicheCours(e->Valeur);
    return t;
  }
  const std::uint8_t genre = GenreDeListeFicheCours(genreListe);
  std::string t = source.LibelleRessource(genre, e->Numero, canevas, largeur,
                                          genre == 0 && config.AfficherPrenomProfesseur != 0);
  if (t.empty()) t = TraduireOuCle("FicRubriAucun");
  if (genreListe == ListeFicheSalles) {
    const std::string groupe = source.NomGroupeDeSalles(e->Numero);
    if (!groupe.empty()) t += " (" + groupe + ")";
  } else if ((genreListe == ListeFicheClasses || genreListe == ListeFichePartiesDeClasse) &&
             nombreGroupesFiche(fiche) >= 2) {
    t += suffixeGroupes(source, *e);
  }
  return t;
}

}  // namespace brevanor
