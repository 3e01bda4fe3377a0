/*
 * Finds the e-mail addresses and the name tags for the resource of a printed timetable. A teacher
 * or student gives their own addresses; a class, part or group gives those of its teaching team
 * and of its students. Stored and directly typed texts alike go through DecouperAdressesImp, since
 * one text can hold several addresses.
 */
#include "print/timetables/AdressesEmailEmploi.h"

#include "model/courses/ElevesRecherche.h"
#include "model/courses/Professeurs.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/timetables/CommentaireEquipePedagogique.h"
#include "print/timetables/ImprimableEmploi.h"

namespace brevanor {

// Cuts at each semicolon or comma and drops blank pieces: "a; ,b" is cut at 1 and 3, and the lone
// space between is skipped.
std::vector<std::string> DecouperAdressesImp(const std::string& texte) {
  std::vector<std::string> r;
  std::size_t debut = 0;
  while (debut <= texte.size()) {
    // Without a further separator the piece ends at the text's end; debut then becomes size + 1,
    // which stops the loop.
    const std::size_t fin = std::min(texte.find_first_of(";,", debut), texte.size());
    std::string a = AdresseSansControleImp(std::string_view(texte).substr(debut, fin - debut));
    const auto d = a.find_first_not_of(" \t");
    if (d != std::string::npos) r.push_back(a.substr(d, a.find_last_not_of(" \t") - d + 1));
    debut = fin + 1;
  }
  return r;
}

TValeursBalisesImp TAdressesEmailEmploiBase::Valeurs(std::uint32_t ressource, std::uint8_t genreImp) {
  TValeursBalisesImp v;
  const std::string nom = NomDocumentRessourceImp(base_, ressource, genreImp);
  switch (genreImp) {
    case GenreImpProfesseur: v[baliseNomProfesseur] = nom; break;
    case GenreImpClasse:
    case GenreImpPartie: v[baliseNomClassePartie] = v[baliseNomClasseGroupePartie] = nom; break;
    // A group fills only the tag shared by the three kinds, not the class-or-part one.
    case GenreImpGroupe: v[baliseNomClasseGroupePartie] = nom; break;
    case GenreImpEleve: v[baliseNomEleve] = nom; break;
    default: break;
  }
  return v;
}

TAdressesParGenreImp TAdressesEmailEmploiBase::Adresses(std::uint32_t ressource, std::uint8_t genreImp,
                                                        const TOptionsCibleEmailZOK& options) {
  TAdressesParGenreImp a;
  const auto adresseProfesseur = [&](std::uint32_t p) {
    for (std::string& s : DecouperAdressesImp(TAccesProfesseurs::Texte(base_, p, TexteProfesseur::EMail)))
      a[destProfesseurs].push_back(std::move(s));
  };
  const auto adresseEleve = [&](std::uint32_t e) {
    for (std::string& s : DecouperAdressesImp(eleve::Texte(base_, e, eleve::TexteEleve::Email)))
      a[destEleves].push_back(std::move(s));
  };
  if (genreImp == GenreImpProfesseur) {
    adresseProfesseur(ressource);
  } else if (genreImp == GenreImpEleve) {
    adresseEleve(ressource);
  } else if (genreImp == GenreImpClasse || genreImp == GenreImpPartie || genreImp == GenreImpGroupe) {
    for (std::uint32_t p : ProfesseursEquipeImp(options, ressource, genreImp)) adresseProfesseur(p);
    std::vector<std::uint32_t> eleves;
    TMembresClassesEtParties::ElevesDeRessource(base_, ressource, genreImp, eleves);
    for (std::uint32_t e : eleves) adresseEleve(e);
  }
  // Set for every genre, so a room still gets the directly entered addresses.
  a[destAutres] = DecouperAdressesImp(options.AdressesDirect);
  return a;
}

}  // namespace brevanor
