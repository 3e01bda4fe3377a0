#include "print/timetables/CommentaireEquipePedagogique.h"

#include <algorithm>
#include <set>

#include "model/courses/Cours.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "print/timetables/ImprimableGrilleProgramme.h"

namespace brevanor {

namespace {

bool equipeBlanc(const std::string& s) {
  return std::ranges::all_of(s, [](char c) { return c == ' '; });
}

// The text without its last character (a whole UTF-8 sequence).
void equipeRetirerDernier(std::string& s) {
  while (!s.empty()) {
    const auto c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) return;
  }
}

}  // namespace

// ---- The teaching-team list of a print

TInfosImpressionListeEquipePedagogique::TInfosImpressionListeEquipePedagogique(TNetBase* base, std::uint8_t genreImp,
                                                                               std::uint32_t ressource,
                                                                               bool sansRessourcesLiees,
                                                                               bool parMatiere)
    : TInfosAffichageListeEquipePedagogique(base, TConvertisseurGenre::GenreDeGenreImp(genreImp), ressource,
                                            sansRessourcesLiees, TypeDomaineHebdomadaire::AnneeEntiere(),
                                            parMatiere, TSansRemplissage{}) {
  Remplir();
}

TInfosImpressionListeEquipePedagogique::TInfosImpressionListeEquipePedagogique(
    TNetBase* base, std::uint8_t genreImp, std::uint32_t ressource, const TRenduGrille& rendu,
    const TOptionsImprimableEmploi& options, const TypeDomaineHebdomadaire& semaines, bool sansRessourcesLiees,
    bool parMatiere)
    : TInfosAffichageListeEquipePedagogique(base, TConvertisseurGenre::GenreDeGenreImp(genreImp), ressource,
                                            sansRessourcesLiees, semaines, parMatiere, TSansRemplissage{}),
      restriction_(std::make_unique<TRestriction>()) {
  TRestriction& r = *restriction_;
  r.Annuel = options.EstAnnuel();
  r.QueCoursDuDomaine = (options.FiltreCours & BitImp(impQueCoursDuDomaine)) != 0;
  r.PartiesPourClasse = genreImp == ClasseImp && (options.FiltreCours & BitImp(impAvecPartiePourClasse)) != 0 &&
                        (options.FiltreCours & BitImp(impAvecClassePourClasse)) == 0;
  r.PremierePlace = rendu.HeureDebut;
  r.DernierePlace = rendu.HeureFin;
  if (!rendu.JoursUtiles.empty()) {
    const auto [premier, dernier] = std::ranges::minmax(rendu.JoursUtiles);
    r.PremierJour = premier;
    r.DernierJour = dernier;
  }
  r.PasParJour = base != nullptr ? GrilleDeBase(base).PasParJour : 0;
  Remplir();
}

void TInfosImpressionListeEquipePedagogique::ParcourirCours() {
  if (restriction_ == nullptr || !restriction_->PartiesPourClasse) {
    TInfosAffichageListeEquipePedagogique::ParcourirCours();
    return;
  }
  for (const std::uint32_t p : TAccesPartiesDeClasse::PartiesDeClasse(BaseEquipe, NumeroRessource))
    ParcourirCoursDeRessource(GenrePartieDeClasse, p, true);
}

bool TInfosImpressionListeEquipePedagogique::CoursExclu(std::uint32_t cours) {
  if (TInfosAffichageListeEquipePedagogique::CoursExclu(cours)) return true;
  if (restriction_ == nullptr) return false;
  const TRestriction& r = *restriction_;
  const std::uint8_t etat = TCours::GetEtat(BaseEquipe, cours);
  if (etat == EC_EnEchec || etat == EC_NonPlace || r.PasParJour == 0) return true;
  const std::uint32_t relation =
      TRelationCoursRessource::NumeroRelation(BaseEquipe, cours, GenreParcouru(), RessourceParcourue());
  const TypeDomaineHebdomadaire domaine = relation != 0 ? TRelationCoursRessource::GetDomaine(BaseEquipe, relation)
                                                        : TCours::GetDomaine(BaseEquipe, cours);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  if (r.Annuel && r.QueCoursDuDomaine && domaine != annee && domaine != Semaines) return true;
  if (!r.Annuel && domaine != annee && (Semaines - domaine) != TypeDomaineHebdomadaire{}) return true;
  const std::uint32_t place = TCours::GetPlace(BaseEquipe, cours);
  const std::uint32_t jour = place / r.PasParJour, debut = place % r.PasParJour;
  const std::uint32_t fin = debut + TCours::GetDuree(BaseEquipe, cours);
  if (fin <= r.PremierePlace || debut > r.DernierePlace) return true;
  if (jour < r.PremierJour || jour > r.DernierJour) return true;
  if ((domaine & Semaines).EstVide()) return true;
  return Semaines.Compter() == 1 &&
         TSourcesGrillesZOK::EstJourFerie(BaseEquipe, jour, TMethodesDomaine::PremiereSemaine(Semaines));
}

TDuree TInfosImpressionListeEquipePedagogique::DureeCours(std::uint32_t cours) {
  const TDuree stockee = TInfosAffichageListeEquipePedagogique::DureeCours(cours);
  if (restriction_ == nullptr || restriction_->PasParJour == 0) return stockee;
  const TRestriction& r = *restriction_;
  const std::uint32_t pas = TCours::GetDuree(BaseEquipe, cours);
  if (pas == 0) return stockee;
  const std::uint32_t debut = TCours::GetPlace(BaseEquipe, cours) % r.PasParJour, fin = debut + pas;
  const std::uint32_t premier = std::max(debut, r.PremierePlace), dernier = std::min(fin, r.DernierePlace + 1);
  if (premier == debut && dernier == fin) return stockee;
  const std::uint32_t visibles = dernier > premier ? dernier - premier : 0;
  return TDuree(stockee.Valeur() * visibles / pas);
}

// ---- The block

TCommentaireEquipePedagogique::TCommentaireEquipePedagogique(TNetBase* base, std::uint32_t ressource,
                                                             const TOptionsImprimableEmploi& options,
                                                             std::uint8_t genreImp)
    : Base(base),
      Ressource(ressource),
      GenreImp(genreImp),
      Options(options),
      infos_(options.InfosComplementaires.Infos),
      formatNomProf_(options.InfosComplementaires.FormatNomProf),
      formatNomEqPed_(options.InfosComplementaires.FormatNomEqPed) {}

std::unique_ptr<TInfosImpressionListeEquipePedagogique> TCommentaireEquipePedagogique::CreerListe(
    std::uint8_t genreImp, std::uint32_t ressource, bool sansRessourcesLiees) {
  return std::make_unique<TInfosImpressionListeEquipePedagogique>(Base, genreImp, ressource, sansRessourcesLiees,
                                                                  AvecMatieres());
}

std::unique_ptr<TInfosImpressionListeEquipePedagogique> TCommentaireEquipePedagogiqueGrille::CreerListe(
    std::uint8_t genreImp, std::uint32_t ressource, bool sansRessourcesLiees) {
  return std::make_unique<TInfosImpressionListeEquipePedagogique>(Base, genreImp, ressource, Rendu, Options, Semaines,
                                                                  sansRessourcesLiees, AvecMatieres());
}

void TCommentaireEquipePedagogique::AjouterMembres(TInfosImpressionListeEquipePedagogique& liste) {
  liste.SupprimerProfsPrincipauxSansHeures();
  for (int i = 1; liste.AllerALigne(i); ++i) {
    std::string nom = NomProfesseurImp(Base, liste.ProfesseurLigne(), formatNomEqPed_);
    if (nom.empty()) continue;
    TMembreEquipeImp m;
    m.Nom = nom + " ";
    if (AvecMatieres()) m.Discipline = TMatiere::LibelleDe(Base, liste.LigneCourante().Matiere);
    m.Duree = liste.DureeLigne();
    membres_.push_back(std::move(m));
  }
}

void TCommentaireEquipePedagogique::Remplir() {
  membres_.clear();
  colonnes_ = lignes_ = 0;
  if (Base == nullptr) return;
  const bool restreinte = (infos_ & BitInfo(impInfoEquipeSelonCoursAffiches)) != 0;
  const auto filtre = [&](TypeOptionFiltreCours o) { return (Options.FiltreCours & BitImp(o)) != 0; };
  if (GenreImp == EleveImp) {
    if (const std::uint32_t c = TRelationRessourceEleve::ClasseDEleve(Base, Ressource); c != 0)
      AjouterMembres(*CreerListe(ClasseImp, c, true));
    for (const std::uint32_t p : TRelationRessourceEleve::PartiesDEleve(Base, Ressource))
      AjouterMembres(*CreerListe(PartieImp, p, true));
    return;
  }
  if (restreinte && GenreImp == ClasseImp && !filtre(impAvecClassePourClasse) && !filtre(impAvecPartiePourClasse))
    return;
  bool sansLiees = false;
  if (GenreImp == ClasseImp) sansLiees = restreinte && !filtre(impAvecPartiePourClasse);
  if (GenreImp == PartieImp) sansLiees = !restreinte || !filtre(impAvecClassePourPartie);
  AjouterMembres(*CreerListe(GenreImp, Ressource, sansLiees));
}

const TMembreEquipeImp& TCommentaireEquipePedagogique::Membre(std::int32_t i) const {
  return membres_.at(static_cast<std::size_t>(i - 1));
}

std::string TCommentaireEquipePedagogique::GetDiscipline(std::int32_t i) const {
  const std::string& d = Membre(i).Discipline;
  return equipeBlanc(d) ? std::string() : d + ": ";
}

std::string TCommentaireEquipePedagogique::GetNom(std::int32_t i) const {
  const TMembreEquipeImp& m = Membre(i);
  return (m.NomAbrege.empty() ? m.Nom : m.NomAbrege) + (AvecHeures() ? " " : "   ");
}

std::string TCommentaireEquipePedagogique::GetDuree(std::int32_t i) const {
  std::string texte;
  TOutilDuree::FormaterEnHeuresEtMinutes(Membre(i).Duree, texte);
  return texte + "   ";
}

std::int32_t TCommentaireEquipePedagogique::LargeurEntree(TCanevasImp& canevas, std::int32_t i) const {
  const TPoliceImp police = canevas.Police;
  canevas.Police.Gras = false;
  std::int32_t l = canevas.LargeurTexte(GetNom(i) + (AvecHeures() ? GetDuree(i) : std::string()));
  if (AvecMatieres()) {
    canevas.Police.Gras = true;
    l += canevas.LargeurTexte(GetDiscipline(i));
  }
  canevas.Police = police;
  return l;
}

void TCommentaireEquipePedagogique::Disposer(TCanevasImp& canevas, std::int32_t largeur) {
  colonnes_ = lignes_ = 0;
  for (TMembreEquipeImp& m : membres_) m.NomAbrege.clear();
  if (membres_.empty() || largeur <= 0) return;
  std::int32_t plusLarge = 0;
  for (std::int32_t i = 1; i <= NombreMembres(); ++i) {
    // An entry wider than the block: its name shortened until the entry fits, ending in ".".
    if (LargeurEntree(canevas, i) > largeur) {
      TMembreEquipeImp& m = membres_[static_cast<std::size_t>(i - 1)];
      std::string court = m.Nom;
      while (!court.empty()) {
        equipeRetirerDernier(court);
        m.NomAbrege = court + ".";
        if (LargeurEntree(canevas, i) <= largeur) break;
      }
    }
    plusLarge = std::max(plusLarge, LargeurEntree(canevas, i));
  }
  if (plusLarge <= 0) return;
  colonnes_ = std::max(1, largeur / plusLarge);
  lignes_ = (NombreMembres() + colonnes_ - 1) / colonnes_;
}

// ---- Teachers and students of classes, parts and groups

std::vector<std::uint32_t> TMembresClassesEtParties::ProfesseursDeRessource(TNetBase* base, std::uint32_t ressource,
                                                                            std::uint8_t genreImp,
                                                                            bool sansRessourcesLiees,
                                                                            const TypeDomaineHebdomadaire& semaines) {
  std::set<std::uint32_t> professeurs;
  if (base == nullptr) return {};
  // (data kind, number, related resources left out)
  struct TMembre {
    std::uint8_t Genre;
    std::uint32_t Numero;
    bool SansLiees;
  };
  std::vector<TMembre> membres;
  if (genreImp == GroupeImp)
    TRelationGroupeComposante::ParcourirComposantesGroupe(base, ressource, [&](std::uint8_t genre, std::uint32_t c) {
      membres.push_back({genre, c, true});
      return 0u;
    });
  else if (genreImp == ClasseImp)
    membres.push_back({GenreClasse, ressource, sansRessourcesLiees});
  else if (genreImp == PartieImp)
    membres.push_back({GenrePartieDeClasse, ressource, true});
  for (const TMembre& m : membres) {
    TInfosAffichageListeEquipePedagogique liste(base, m.Genre, m.Numero, m.SansLiees, semaines, false);
    for (int i = 1; liste.AllerALigne(i); ++i) professeurs.insert(liste.ProfesseurLigne());
  }
  return {professeurs.begin(), professeurs.end()};
}

std::vector<std::uint32_t> TMembresClassesEtParties::ProfesseursDeRessources(TNetBase* base,
                                                                             const TTableRessourcesImp& ressources,
                                                                             const TypeDomaineHebdomadaire& semaines,
                                                                             bool sansRessourcesLiees) {
  std::set<std::uint32_t> professeurs;
  for (std::int32_t i = 0; i < ressources.Nombre(); ++i)
    for (const std::uint32_t p : ProfesseursDeRessource(base, ressources.GetNumero(i), ressources.GetGenre(i),
                                                        sansRessourcesLiees, semaines))
      professeurs.insert(p);
  return {professeurs.begin(), professeurs.end()};
}

void TMembresClassesEtParties::ProfesseursParRessource(TNetBase* base, const TTableRessourcesImp& ressources,
                                                       const TypeDomaineHebdomadaire& semaines,
                                                       bool sansRessourcesLiees,
                                                       TTableAssociationRessourcesImp& association) {
  for (std::int32_t i = 0; i < ressources.Nombre(); ++i) {
    const std::uint32_t numero = ressources.GetNumero(i);
    const std::uint8_t genre = ressources.GetGenre(i);
    std::int32_t indice = 0;
    if (association.Chercher(numero, genre, indice)) continue;
    auto table = std::make_unique<TTableRessourcesImp>();
    for (const std::uint32_t p : ProfesseursDeRessource(base, numero, genre, sansRessourcesLiees, semaines))
      table->Ajouter(p, ProfesseurImp);
    if (association.Ajouter(numero, genre, table.get())) (void)table.release();
  }
}

void TMembresClassesEtParties::ElevesDeRessource(TNetBase* base, std::uint32_t ressource, std::uint8_t genreImp,
                                                 std::vector<std::uint32_t>& eleves) {
  if (base == nullptr) return;
  const auto ajouter = [&](std::uint8_t genre, std::uint32_t numero) {
    for (const std::uint32_t e : TRelationRessourceEleve::ElevesDeRessource(base, genre, numero))
      if (std::ranges::find(eleves, e) == eleves.end()) eleves.push_back(e);
  };
  if (genreImp == ClasseImp || genreImp == PartieImp) {
    ajouter(TConvertisseurGenre::GenreDeGenreImp(genreImp), ressource);
    return;
  }
  if (genreImp != GroupeImp) return;
  TRelationGroupeComposante::ParcourirComposantesGroupe(base, ressource, [&](std::uint8_t genre, std::uint32_t c) {
    if (genre == GenreGroupe)
      ElevesDeRessource(base, c, GroupeImp, eleves);
    else
      ajouter(genre, c);
    return 0u;
  });
}

}  // namespace brevanor
